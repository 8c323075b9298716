// Layout rows: how a window and its controls look when the window loads.
// A window class returns one WindowLayout; every control row is built with
// the chained setters below so that a row reads like its line in a layout table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace forms {

// 24-bit colour in blue-green-red order (&HBBGGRR), or a system colour &H800000nn.
using Color = std::uint32_t;

namespace sys {
inline constexpr Color ButtonFace = 0x8000000F;
inline constexpr Color ButtonText = 0x80000012;
inline constexpr Color Window = 0x80000005;
inline constexpr Color WindowText = 0x80000008;
inline constexpr Color GrayText = 0x80000011;
}  // namespace sys

inline constexpr bool isSystemColor(Color c) { return (c & 0xFF000000u) == 0x80000000u; }

enum class Kind {
    Label,
    Button,
    Option,
    Check,
    TextBox,
    Combo,
    List,
    Frame,
    Line,
    Picture,
    Timer,
    Menu,
};

enum class Align { Left = 0, Right = 1, Center = 2 };

enum class Border {
    None,
    FixedSingle,  // fixed, close button only
    Sizable,      // the usual title-bar buttons
    FixedDialog,  // dialog frame, close button only
    ToolWindow,
};

struct Font {
    std::string face;  // empty: the window's font
    double size = 0;   // points; 0: the window's size
    bool bold = false;
    bool underline = false;
};

struct ControlSpec {
    Kind kind = Kind::Label;
    std::string name;
    int index = -1;         // element index of a control array, -1 for a single control
    std::string container;  // frame name; empty: the window
    std::string text;       // caption or text
    int left = 0, top = 0, width = 0, height = 0;  // twips; for a line: x1, y1, x2, y2
    Font font;
    bool hasFont = false;
    Color fore = 0, back = 0;
    bool hasFore = false, hasBack = false;
    int tabIndex = -1;
    bool visible = true;
    bool enabled = true;
    bool multiLine = false;
    bool vScroll = false;
    bool locked = false;
    bool bordered = false;   // label or picture with a single-line border
    bool flat = false;       // text box drawn without its sunken border
    bool graphical = false;  // button whose BackColor paints its face
    bool value = false;      // option / check initially selected
    Align align = Align::Left;
    int lineWidth = 1;
    int interval = 0;         // timer
    std::string parentMenu;   // menu item: its parent menu's name; empty: on the menu bar
    std::string passwordChar;
    std::string picture;      // name of a built-in picture drawn by the renderer
    std::vector<std::string> items;  // initial list of a combo or list box

    ControlSpec& at(int l, int t, int w, int h) { left = l, top = t, width = w, height = h; return *this; }
    ControlSpec& in(std::string frame) { container = std::move(frame); return *this; }
    ControlSpec& idx(int i) { index = i; return *this; }
    ControlSpec& caption(std::string s) { text = std::move(s); return *this; }
    ControlSpec& font_(std::string face, double size, bool isBold = false) {
        font = {std::move(face), size, isBold, font.underline};  // in either order with underlined()
        hasFont = true;
        return *this;
    }
    ControlSpec& size(double pt, bool isBold = false) { return font_("", pt, isBold); }
    ControlSpec& underlined() { font.underline = true, hasFont = true; return *this; }
    ControlSpec& foreColor(Color c) { fore = c, hasFore = true; return *this; }
    ControlSpec& backColor(Color c) { back = c, hasBack = true; return *this; }
    ControlSpec& tab(int i) { tabIndex = i; return *this; }
    ControlSpec& hidden() { visible = false; return *this; }
    ControlSpec& disabled() { enabled = false; return *this; }
    ControlSpec& multi(bool withScroll = true) { multiLine = true, vScroll = withScroll; return *this; }
    ControlSpec& readOnly() { locked = true; return *this; }
    ControlSpec& border() { bordered = true; return *this; }
    ControlSpec& borderless() { flat = true; return *this; }
    ControlSpec& colouredFace(Color c) { graphical = true; return backColor(c); }
    ControlSpec& selected() { value = true; return *this; }
    ControlSpec& alignment(Align a) { align = a; return *this; }
    ControlSpec& thickness(int w) { lineWidth = w; return *this; }
    ControlSpec& every(int ms, bool on = true) { interval = ms, enabled = on; return *this; }
    ControlSpec& under(std::string menu) { parentMenu = std::move(menu); return *this; }
    ControlSpec& password(std::string ch) { passwordChar = std::move(ch); return *this; }
    ControlSpec& image(std::string pic) { picture = std::move(pic); return *this; }
    ControlSpec& list(std::vector<std::string> v) { items = std::move(v); return *this; }
};

inline ControlSpec control(Kind k, std::string name, int index = -1) {
    ControlSpec s;
    s.kind = k;
    s.name = std::move(name);
    s.index = index;
    return s;
}
inline ControlSpec label(std::string n, int i = -1) { return control(Kind::Label, std::move(n), i); }
inline ControlSpec button(std::string n, int i = -1) { return control(Kind::Button, std::move(n), i); }
inline ControlSpec option(std::string n, int i = -1) { return control(Kind::Option, std::move(n), i); }
inline ControlSpec check(std::string n, int i = -1) { return control(Kind::Check, std::move(n), i); }
inline ControlSpec textBox(std::string n, int i = -1) { return control(Kind::TextBox, std::move(n), i); }
inline ControlSpec combo(std::string n, int i = -1) { return control(Kind::Combo, std::move(n), i); }
inline ControlSpec listBox(std::string n, int i = -1) { return control(Kind::List, std::move(n), i); }
inline ControlSpec frame(std::string n, int i = -1) { return control(Kind::Frame, std::move(n), i); }
inline ControlSpec picture(std::string n, int i = -1) { return control(Kind::Picture, std::move(n), i); }
inline ControlSpec timer(std::string n, int i = -1) { return control(Kind::Timer, std::move(n), i); }
inline ControlSpec menu(std::string n, std::string caption) { return control(Kind::Menu, std::move(n)).caption(std::move(caption)); }
// A line from (x1, y1) to (x2, y2).
inline ControlSpec line(std::string n, int x1, int y1, int x2, int y2, int i = -1) {
    return control(Kind::Line, std::move(n), i).at(x1, y1, x2, y2);
}

struct WindowLayout {
    std::string caption;
    int clientWidth = 0, clientHeight = 0;  // twips
    Color back = sys::ButtonFace;
    Border border = Border::Sizable;
    Font font{"宋体", 9, false};
    bool topmost = false;
    bool centred = true;  // placed in the middle of the screen when first shown
    int left = -1, top = -1;  // twips from the screen's top left; overrides centring when set
    std::string picture;  // built-in picture painted as the window's background
    std::vector<ControlSpec> controls;
};

}  // namespace forms
