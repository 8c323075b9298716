// The rules of the forms toolkit, on small fixture windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/application.h"
#include "support/fake_platform.h"

using namespace forms;

namespace {

// A window that counts its loads and records its events.
class Probe : public Form {
public:
    // Handlers are bound by control name and event. Option1, Option2 and Command1 handlers take
    // the element index of a control array; the others take none.
    Probe(Application& a, std::string name) : Form(a, std::move(name)) {
        on("Option1", Event::Click, &Probe::Option1_Click);
        on("Option2", Event::Click, &Probe::Option2_Click);
        on("List1", Event::Click, &Probe::List1_Click);
        on("Combo1", Event::Click, &Probe::Combo1_Click);
        on("Text1", Event::Change, &Probe::Text1_Change);
        on("Timer1", Event::Timer, &Probe::Timer1_Timer);
        on("Timer2", Event::Timer, &Probe::Timer2_Timer);
        on("Command1", Event::Click, &Probe::Command1_Click);
    }
    // These are members of the Probe object, not of its controls, so they survive an unload and
    // count across reloads.
    int loads = 0;
    std::vector<std::string> events;

protected:
    // Every load rebuilds the controls from this layout. Option1 elements 0, 1 and 5 sit inside
    // Frame1 and form one group; Option2 is outside it. Label2 and Text3 carry their own names as
    // text. Timer2 is declared with a second argument of false and starts off.
    WindowLayout layout() const override {
        WindowLayout w;
        w.caption = "probe";
        w.clientWidth = 3000;
        w.clientHeight = 2000;
        w.controls = {
            label("Label1").caption("layout text"),
            label("Label2").caption("Label2"),
            textBox("Text3").caption("Text3"),
            button("Command9").caption("Command9"),
            textBox("Text1").caption("").multi(),
            frame("Frame1"),
            option("Option1", 0).in("Frame1").caption("a"),
            option("Option1", 1).in("Frame1").caption("b"),
            option("Option1", 5).in("Frame1").caption("c"),
            option("Option2", 0).caption("other group"),
            listBox("List1"),
            combo("Combo1"),
            timer("Timer1").every(1000),
            timer("Timer2").every(250, false),
            button("Command1", 0).caption("leave"),
        };
        return w;
    }
    void Form_Load() override { ++loads; }

private:
    void Option1_Click(int i) { events.push_back("Option1(" + std::to_string(i) + ")"); }
    void Option2_Click(int i) { events.push_back("Option2(" + std::to_string(i) + ")"); }
    void List1_Click() { events.push_back("List1 " + std::to_string(ctl("List1").listIndex())); }
    void Combo1_Click() { events.push_back("Combo1 " + ctl("Combo1").text()); }
    void Text1_Change() { events.push_back("Text1"); }
    void Timer1_Timer() { events.push_back("tick1@" + std::to_string(app().now())); }
    void Timer2_Timer() { events.push_back("tick2@" + std::to_string(app().now())); }
    // Unloads its own window, then goes on reading another window and shows it.
    void Command1_Click(int) {
        hide();
        unload();
        seen = app().form("Other").ctl("Label1").caption();
        app().form("Other").show();
    }

public:
    std::string seen;
};

// The platform is declared before the application, so it is already constructed when app receives
// it. Both names are registered with the same Probe class, giving two independent windows.
class World : public ::testing::Test {
protected:
    World() : app(platform) {
        app.registerForm<Probe>("Probe");
        app.registerForm<Probe>("Other");
    }
    // The static_cast holds because both registered names were built as Probe.
    Probe& probe() { return static_cast<Probe&>(app.form("Probe")); }
    Probe& other() { return static_cast<Probe&>(app.form("Other")); }

    testing_support::FakePlatform platform;
    Application app;
};

enum class Start { Unloaded, Hidden, Visible };
enum class Touch { ReadCaption, WriteCaption, Show, Hide, Unload };

struct LifecycleCase {
    Start start;
    Touch touch;
    int loadsAfter;      // Form_Load runs in total
    const char* state;   // "unloaded" | "hidden" | "visible"
    const char* caption; // Label1 afterwards, read once the case is done ("" when not checked)
};

// Reads isLoaded first, so shownState is asked only of a loaded window.
std::string stateOf(Form& f) { return !f.isLoaded() ? "unloaded" : f.shownState() ? "visible" : "hidden"; }

class Lifecycle : public World, public ::testing::WithParamInterface<LifecycleCase> {};

// For the Hidden and Visible starts, the caption write loads the window; this counts the single
// expected load. Hidden means loaded but never shown.
TEST_P(Lifecycle, TouchShowHideUnload) {
    const LifecycleCase& c = GetParam();
    Probe& p = probe();
    if (c.start != Start::Unloaded) {
        p.ctl("Label1").setCaption("kept");
        if (c.start == Start::Visible) p.show();
    }
    switch (c.touch) {
    case Touch::ReadCaption: (void)p.ctl("Label1").caption(); break;
    case Touch::WriteCaption: p.ctl("Label1").setCaption("written"); break;
    case Touch::Show: p.show(); break;
    case Touch::Hide: p.hide(); break;
    case Touch::Unload: p.unload(); break;
    }
    EXPECT_EQ(p.loads, c.loadsAfter);
    EXPECT_EQ(stateOf(p), c.state);
    // An empty expected caption skips the read. Touching an unloaded window's control loads it
    // again.
    if (*c.caption) {
        EXPECT_EQ(p.ctl("Label1").caption(), c.caption);
    }
}

// Unloading a window that was never loaded leaves its load count at 0. Unloading a loaded window
// keeps the count at 1 and puts it in the unloaded state.
INSTANTIATE_TEST_SUITE_P(
    Forms, Lifecycle,
    ::testing::Values(
        LifecycleCase{Start::Unloaded, Touch::ReadCaption, 1, "hidden", "layout text"},
        LifecycleCase{Start::Unloaded, Touch::WriteCaption, 1, "hidden", "written"},
        LifecycleCase{Start::Unloaded, Touch::Show, 1, "visible", "layout text"},
        LifecycleCase{Start::Unloaded, Touch::Hide, 1, "hidden", "layout text"},
        LifecycleCase{Start::Unloaded, Touch::Unload, 0, "unloaded", ""},
        LifecycleCase{Start::Hidden, Touch::ReadCaption, 1, "hidden", "kept"},
        LifecycleCase{Start::Hidden, Touch::Show, 1, "visible", "kept"},
        LifecycleCase{Start::Hidden, Touch::Hide, 1, "hidden", "kept"},
        LifecycleCase{Start::Hidden, Touch::Unload, 1, "unloaded", ""},
        LifecycleCase{Start::Visible, Touch::Show, 1, "visible", "kept"},
        LifecycleCase{Start::Visible, Touch::Hide, 1, "hidden", "kept"},
        LifecycleCase{Start::Visible, Touch::Unload, 1, "unloaded", ""}));

// Two loads: the first from setCaption, the second from the caption read after the unload. That
// read gets the layout value back, not "changed".
TEST_F(World, UnloadDiscardsValuesAndTheNextTouchRebuildsFromTheLayout) {
    Probe& p = probe();
    p.ctl("Label1").setCaption("changed");
    p.ctl("List1").addItem("x");
    p.unload();
    EXPECT_EQ(p.ctl("Label1").caption(), "layout text");
    EXPECT_EQ(p.ctl("List1").listCount(), 0);
    EXPECT_EQ(p.loads, 2);
}

// The reference taken before the unload still reaches the rebuilt control, and writing through it
// triggers the second load.
TEST_F(World, AHandleHeldAcrossAnUnloadReachesTheReloadedControl) {
    Probe& p = probe();
    Control& label = p.ctl("Label1");
    app.dispatch([&] {
        p.unload();
        label.setCaption("after unload");  // touches the window again: it reloads
    });
    EXPECT_TRUE(p.isLoaded());
    EXPECT_EQ(p.loads, 2);
    EXPECT_EQ(p.ctl("Label1").caption(), "after unload");
}

// Probe is shown, so Command1's hide and unload act on a visible window. Other is first loaded by
// the caption write, and its value is what the handler must read after its own unload.
TEST_F(World, AHandlerThatUnloadsItsOwnWindowRunsToItsEnd) {
    probe().show();
    other().ctl("Label1").setCaption("from the other window");
    app.dispatch([&] { probe().ctl("Command1", 0).userClick(); });
    EXPECT_EQ(stateOf(probe()), "unloaded");
    EXPECT_EQ(stateOf(other()), "visible");
    EXPECT_EQ(probe().seen, "from the other window");
}

// Each setValue(true) from code fires the element's Click. Selecting Option1(5) clears Option1(0)
// in the same group, while Option2(0) in another container keeps its value.
TEST_F(World, OptionGroupsAreOnePerContainer) {
    Probe& p = probe();
    p.ctl("Option2", 0).setValue(true);
    p.ctl("Option1", 0).setValue(true);
    p.ctl("Option1", 5).setValue(true);
    EXPECT_FALSE(p.ctl("Option1", 0).value());
    EXPECT_TRUE(p.ctl("Option1", 5).value());
    EXPECT_TRUE(p.ctl("Option2", 0).value());  // another container, untouched
    p.ctl("Option1", 5).setValue(false);       // clearing fires nothing
    EXPECT_EQ(p.events, (std::vector<std::string>{"Option2(0)", "Option1(0)", "Option1(5)"}));
}

// The user click itself clears the earlier selection and sets element 1 before the handler logs
// Option1(1).
TEST_F(World, AUserClickOnAnOptionSelectsItBeforeItsHandlerRuns) {
    Probe& p = probe();
    p.show();
    p.ctl("Option1", 0).setValue(true);
    app.dispatch([&] { p.ctl("Option1", 1).userClick(); });
    EXPECT_TRUE(p.ctl("Option1", 1).value());
    EXPECT_FALSE(p.ctl("Option1", 0).value());
    EXPECT_EQ(p.events.back(), "Option1(1)");
}

// Only the in-range index 1 fires Click, so the log holds one entry. Removing the selected item
// resets the index to -1 and empties the text.
TEST_F(World, ListIndexFromCodeFiresClickOnlyForAnItem) {
    Probe& p = probe();
    Control& list = p.ctl("List1");
    list.setListIndex(0);  // empty list: nothing happens
    EXPECT_EQ(list.listIndex(), -1);
    list.addItem("a");
    list.addItem("b");
    list.setListIndex(1);
    list.setListIndex(2);   // past the end: ignored
    list.setListIndex(-3);  // ignored
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(list.text(), "b");  // a list box's text is its selected item
    EXPECT_EQ(p.events, std::vector<std::string>{"List1 1"});
    list.removeItem(1);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.text(), "");
}

// Neither setText from code nor userType fires Click. Only userPick does, and by then the text is
// already the picked item.
TEST_F(World, ComboTextWritesAndTypingFireNothingButAPickDoes) {
    Probe& p = probe();
    Control& combo = p.ctl("Combo1");
    combo.addItem("第1套");
    combo.addItem("第2套");
    combo.setText("第9套");
    app.dispatch([&] { combo.userType("第7套"); });
    EXPECT_TRUE(p.events.empty());
    app.dispatch([&] { combo.userPick(1); });
    EXPECT_EQ(combo.text(), "第2套");
    EXPECT_EQ(p.events, std::vector<std::string>{"Combo1 第2套"});
}

// The text mixes an ideographic space, doubled spaces, CRLF pairs and leading and trailing blanks;
// all must come back unchanged. Change fires once, only for a differing value.
TEST_F(World, TextIsKeptExactly) {
    const std::string text = "1.  first\u3000line  \r\n(A) x\r\n\r\n  ″end ";
    Control& box = probe().ctl("Text1");
    box.setText(text);
    EXPECT_EQ(box.text(), text);
    EXPECT_EQ(probe().events, std::vector<std::string>{"Text1"});
    box.setText(text);  // unchanged text: no Change
    EXPECT_EQ(probe().events.size(), 1u);
}

// Only labels and text boxes lose a design text equal to their name; a button keeps its name as
// caption.
TEST_F(World, DesignTextsThatAreTheControlsOwnNameStartEmpty) {
    EXPECT_EQ(probe().ctl("Label2").caption(), "");
    EXPECT_EQ(probe().ctl("Text3").text(), "");
    EXPECT_EQ(probe().ctl("Command9").caption(), "Command9");  // only labels and text boxes
    EXPECT_EQ(probe().ctl("Label1").caption(), "layout text");
}

// The values include one with the high bit set (0x8000000F), which must also read back unchanged.
TEST_F(World, ColoursReadBackExactly) {
    Control& label = probe().ctl("Label1");
    for (Color c : {Color{0}, Color{0xFF80FF}, Color{0x8000000F}, Color{0x00FF00}}) {
        label.setBackColor(c);
        EXPECT_EQ(label.backColor(), c);
    }
}

// Worked numbers: Timer1 runs every 1000 from the load at 0, so 2500 brings ticks at 1000 and
// 2000. Timer2 is enabled at 2500 with 250, so the next 800 (up to 3300) brings ticks at 2750,
// 3000 and 3250. Timer1 ticks at 3000, before Timer2 at that moment.
TEST_F(World, TimersTickBetweenHandlersOnTheHandDrivenClock) {
    Probe& p = probe();
    p.load();  // Timer1 starts at load, Timer2 is off
    app.advance(2500);
    EXPECT_EQ(p.events, (std::vector<std::string>{"tick1@1000", "tick1@2000"}));
    p.events.clear();
    p.ctl("Timer2").setEnabled(true);  // starts counting now (2500)
    app.advance(800);
    // Timers due at the same moment tick in layout order.
    EXPECT_EQ(p.events, (std::vector<std::string>{"tick2@2750", "tick1@3000", "tick2@3000", "tick2@3250"}));
}

// The show loads the window and starts Timer1, but it is switched off within the same dispatch, so
// even 60000 of clock time brings no tick.
TEST_F(World, ATimerSwitchedOffInTheHandlerThatLoadedItNeverTicks) {
    app.dispatch([&] {
        probe().show();
        probe().ctl("Timer1").setEnabled(false);
    });
    app.advance(60000);
    EXPECT_TRUE(probe().events.empty());
}

// 89 minutes at one tick per 1000 gives 5340 Timer1 events. After the unload, a further 10000 adds
// none.
TEST_F(World, UnloadStopsTimersAndAnHourPassesInAnInstant) {
    probe().load();
    app.advance(89 * 60 * 1000);
    EXPECT_EQ(probe().events.size(), 89u * 60u);
    probe().unload();
    app.advance(10000);
    EXPECT_EQ(probe().events.size(), 89u * 60u);
}

// end() cuts the running handler short, so `after` is never set. It also hides the window, and any
// later dispatch is not run at all.
TEST_F(World, EndStopsTheHandlerAndEveryLaterEvent) {
    probe().show();
    bool after = false;
    app.dispatch([&] {
        app.end();
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(probe().shownState());
    app.dispatch([&] { after = true; });
    EXPECT_FALSE(after);
}

// The hide and the other show happen within one dispatch, so no moment between dispatches has an
// empty screen. Closing the last window by its title bar ends the program.
TEST_F(World, TheProgramEndsWhenNoWindowIsLeftOnScreen) {
    app.dispatch([&] { probe().show(); });
    app.dispatch([&] { probe().hide(); other().show(); });
    EXPECT_FALSE(app.ended());
    app.dispatch([&] { other().Form_TitleClose(); });
    EXPECT_TRUE(app.ended());
}

// The queued No is consumed by the first box. The second finds the queue empty and gets Ok, and
// both boxes are recorded.
TEST_F(World, MessageBoxesGoThroughThePlatform) {
    platform.answers.push_back(Answer::No);
    EXPECT_EQ(app.messageBox("确认要交卷吗？", Buttons::YesNo, "提示"), Answer::No);
    EXPECT_EQ(app.messageBox("再来", Buttons::OkCancel), Answer::Ok);  // nothing queued: first button
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].title, "提示");
}

// An empty stored value falls back just like an absent key.
TEST_F(World, SettingsFallBackWhenMissingOrEmpty) {
    platform.settings["a/key"] = "value";
    platform.settings["empty"] = "";
    EXPECT_EQ(app.setting("a/key", "x"), "value");
    EXPECT_EQ(app.setting("empty", "fallback"), "fallback");
    EXPECT_EQ(app.setting("missing", "fallback"), "fallback");
}

// Two sequences with the same seed must give the same 1000 values, each in [0, 1).
TEST(RandomSequence, StaysInTheUnitIntervalAndRepeatsForASeed) {
    RandomSequence a(43200), b(43200);
    for (int i = 0; i < 1000; ++i) {
        double r = a.next();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        EXPECT_EQ(r, b.next());
    }
}

}  // namespace
