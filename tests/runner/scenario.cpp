/*
 * Runs scenario scripts line by line against a fresh application on the fake platform, and backs
 * the Session class that drives the same engine one step at a time. Each line is split into words,
 * and its first word picks an action. User actions reach only controls a user could reach, and
 * they run inside the application's dispatch. Setup steps queue random numbers, message-box
 * answers, settings and failures on the fake platform. Expect steps read window and control
 * properties back as typed values and compare them, runText collects failures by file and line,
 * and runAll totals passes and failures over many files.
 */
#include "runner/scenario.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "app/module1.h"
#include "forms/application.h"
#include "runner/usage_rules.h"
#include "support/fake_platform.h"

namespace scenario {

namespace {

using forms::Application;
using forms::Control;
using forms::Form;

// Every script-level error is a StepError, but execute catches any std::exception, such as one
// thrown by stoi or stoul, and records it the same way.
struct StepError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value as written in a script or read from a property.
struct Value {
    // The type says which of s, n or b holds the value; the other two keep their defaults.
    enum class Type { String, Number, Bool } type = Type::String;
    std::string s;
    double n = 0;
    bool b = false;
    bool hex = false;  // a number written as &H...
};

// Writes a string back in script syntax, the reverse of the escapes that words reads, so the text
// a"b comes out as "a\"b" inside its surrounding quotes.
std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

// Numbers flagged as hex print padded to six hex digits, so 255 shows as &H0000FF; other numbers
// use the stream's default format, so 12.5 shows as 12.5.
std::string show(const Value& v) {
    switch (v.type) {
    case Value::Type::String: return quote(v.s);
    case Value::Type::Bool: return v.b ? "True" : "False";
    case Value::Type::Number: {
        std::ostringstream o;
        if (v.hex) {
            o << "&H" << std::uppercase << std::hex << std::setw(6) << std::setfill('0')
              << static_cast<unsigned long>(v.n);
        } else {
            o << v.n;
        }
        return o.str();
    }
    }
    return {};
}

// Splits a step into words; a double-quoted word keeps its spaces and escapes.
std::vector<std::string> words(const std::string& line, std::vector<bool>& quoted) {
    // Each word's quoting is recorded in quoted at the same index, so parseValue can tell the
    // string "True" from the flag True. A line of only blanks yields no words.
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            std::string w;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash keeps the next character, except that r, n and t become control
                // characters. A backslash as the last character leaves the string unclosed, so it
                // fails as unterminated.
                if (c == '\\' && i < line.size()) {
                    char e = line[i++];
                    w += e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e;
                } else {
                    w += c;
                }
            }
            // A quote that is never closed fails the whole step before any action is taken.
            if (!closed) throw StepError("unterminated string");
            out.push_back(w);
            quoted.push_back(true);
        } else {
            size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
            out.push_back(line.substr(i, j - i));
            quoted.push_back(false);
            i = j;
        }
    }
    return out;
}

// Quoted words are always strings and bare True or False are flags. Any other bare word must parse
// as a number, so abc fails with "not a value".
Value parseValue(const std::string& w, bool wasQuoted) {
    Value v;
    if (wasQuoted) {
        v.s = w;
        return v;
    }
    if (w == "True" || w == "False") {
        v.type = Value::Type::Bool;
        v.b = w == "True";
        return v;
    }
    v.type = Value::Type::Number;
    // &H needs at least one digit after it: &HFF reads as 255 with the hex flag set, while a lone
    // &H falls through to stod and fails.
    if (w.size() > 2 && (w[0] == '&') && (w[1] == 'H' || w[1] == 'h')) {
        v.hex = true;
        v.n = static_cast<double>(std::stoul(w.substr(2), nullptr, 16));
        return v;
    }
    try {
        size_t used = 0;
        v.n = std::stod(w, &used);
        // A number with trailing text is rejected; for 12abc, stod uses 2 of the 5 characters. The
        // empty StepError thrown here is caught below and replaced by a message that names the
        // word.
        if (used != w.size()) throw StepError("");
    } catch (...) {
        throw StepError("not a value: " + w);
    }
    return v;
}

// "Form13.Label128(3).BackColor" → parts, each with an optional (index).
struct Path {
    std::string form;
    std::string control;
    int index = -1;
    std::string property;
    int propertyArg = -1;  // List(i)
};

// Splits Label128(3) into Label128 and 3. A name without a parenthesis gets index -1, and a name
// with an opening parenthesis that does not end in one fails.
std::pair<std::string, int> nameAndIndex(const std::string& part) {
    auto open = part.find('(');
    if (open == std::string::npos) return {part, -1};
    if (part.back() != ')') throw StepError("bad name: " + part);
    return {part.substr(0, open), std::stoi(part.substr(open + 1, part.size() - open - 2))};
}

// Empty parts are kept and the result always has at least one element: Form1 gives one part, and
// a..b gives three with an empty middle one.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

Value str(const std::string& s) {
    Value v;
    v.s = s;
    return v;
}
Value num(double n, bool hex = false) {
    Value v;
    v.type = Value::Type::Number;
    v.n = n;
    v.hex = hex;
    return v;
}
Value boolean(bool b) {
    Value v;
    v.type = Value::Type::Bool;
    v.b = b;
    return v;
}

// Maps a script property name to the control's getter. Colours come back flagged as hex, so
// messages print them as &H values. List takes its index from the path, as in List(2), and fails
// for any index outside 0 to ListCount - 1.
Value controlProperty(Control& c, const std::string& prop, int arg) {
    if (prop == "Caption" || prop == "Text") return str(c.text());
    if (prop == "BackColor") return num(c.backColor(), true);
    if (prop == "ForeColor") return num(c.foreColor(), true);
    if (prop == "Enabled") return boolean(c.enabled());
    if (prop == "Visible") return boolean(c.visible());
    if (prop == "FontSize") return num(c.fontSize());
    if (prop == "FontBold") return boolean(c.fontBold());
    if (prop == "FontName") return str(c.fontName());
    if (prop == "Alignment") return num(static_cast<int>(c.alignment()));
    if (prop == "ListIndex") return num(c.listIndex());
    if (prop == "ListCount") return num(c.listCount());
    if (prop == "List") {
        if (arg < 0 || arg >= c.listCount()) throw StepError("no list item " + std::to_string(arg));
        return str(c.list(arg));
    }
    if (prop == "Value") return boolean(c.value());
    if (prop == "Interval") return num(c.interval());
    if (prop == "Locked") return boolean(c.locked());
    if (prop == "TabIndex") return num(c.tabIndex());
    throw StepError("unknown property " + prop);
}

// A window answers only these four property names; any other fails as unknown.
Value formProperty(Form& f, const std::string& prop) {
    if (prop == "Caption") return str(f.caption());
    if (prop == "Visible") return boolean(f.visible());
    if (prop == "Enabled") return boolean(f.enabled());
    if (prop == "BackColor") return num(f.backColor(), true);
    throw StepError("unknown window property " + prop);
}

// Values of different types never match, so the string "5" differs from the number 5. Numbers
// match within 1e-9, and the hex flag plays no part.
bool same(const Value& expected, const Value& actual) {
    if (expected.type != actual.type) return false;
    switch (expected.type) {
    case Value::Type::String: return expected.s == actual.s;
    case Value::Type::Bool: return expected.b == actual.b;
    case Value::Type::Number: return std::fabs(expected.n - actual.n) < 1e-9;
    }
    return false;
}

// A scenario's world and its steps; everything is open to the session that drives it.
class Run {
public:
    // An empty setup registers the program's own windows. HOME is added to the fake folders only
    // when it is set and starts with a slash.
    Run(std::string file, const Setup& setup) : file_(std::move(file)), app_(platform_) {
        if (setup) setup(app_);
        else app::registerWindows(app_);
        // The user's home exists on the fake file system as on a real one.
        if (const char* home = std::getenv("HOME"); home && home[0] == '/') platform_.folders.insert(home);
    }

    Application& app() { return app_; }
    testing_support::FakePlatform& platform() { return platform_; }

    // Lines are counted from 1, blank and comment lines included, so failure numbers match the
    // file. A trailing carriage return is dropped, so CRLF files parse like LF ones. After a
    // failed expect the run goes on, but any other failed step stops it.
    Result execute(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            auto first = line.find_first_not_of(" \t");
            if (first == std::string::npos || line[first] == '#') continue;
            try {
                step(line.substr(first));
            } catch (const std::exception& e) {
                fail(number, e.what());
                if (!isExpect(line.substr(first))) break;  // a broken action leaves nothing to check
            }
        }
        return result_;
    }

    // Any line whose first letters are expect counts, since rfind from position 0 tests only the
    // prefix.
    static bool isExpect(const std::string& s) { return s.rfind("expect", 0) == 0; }

    // Failures read file:line: message, the format Result documents.
    void fail(int line, const std::string& what) {
        result_.passed = false;
        result_.failures.push_back(file_ + ":" + std::to_string(line) + ": " + what);
    }

    Form& formNamed(const std::string& name) {
        if (!app_.knows(name)) throw StepError("no window called " + name);
        return app_.form(name);
    }

    // Accepts exactly Form.Control, with an optional index on the control as in
    // Form13.Label128(3). Longer property paths are split by expect before they get here.
    Control& controlAt(const std::string& dotted) {
        auto parts = split(dotted, '.');
        if (parts.size() != 2) throw StepError("expected Form.Control: " + dotted);
        auto [name, index] = nameAndIndex(parts[1]);
        Form& f = formNamed(parts[0]);
        if (!f.hasControl(name, index)) throw StepError(parts[0] + " has no control " + parts[1]);
        return f.ctl(name, index);
    }

    // The user can reach only controls of a window on screen.
    Control& reachable(const std::string& dotted) {
        // Checks run in this order: program ended, window not on screen, control hidden, control
        // disabled. The first that holds names the failure.
        if (app_.ended()) throw StepError("the program has ended");
        auto formName = split(dotted, '.')[0];
        Form& f = formNamed(formName);
        if (!f.shownState()) throw StepError(formName + " is not on screen");
        Control& c = controlAt(dotted);
        if (!c.visible()) throw StepError(dotted + " is not visible");
        if (!c.enabled()) throw StepError(dotted + " is disabled");
        return c;
    }

    // The argument count and reachability are checked before dispatch, so a rejected step changes
    // nothing in the application.
    void step(const std::string& line) {
        std::vector<bool> quoted;
        auto w = words(line, quoted);
        const std::string& verb = w[0];
        // need counts the verb as well, so need(3) means two arguments, as in type Form1.Text1
        // "abc".
        auto need = [&](size_t n) {
            if (w.size() != n) throw StepError("'" + verb + "' takes " + std::to_string(n - 1) + " argument(s)");
        };
        if (verb == "start") {
            need(1);
            app_.dispatch([&] { app::StartUp(app_); });
        } else if (verb == "show") {
            need(2);
            Form& f = formNamed(w[1]);
            app_.dispatch([&] { f.show(); });
        } else if (verb == "click" || verb == "dblclick") {
            need(2);
            Control& c = reachable(w[1]);
            app_.dispatch([&] { verb == "click" ? c.userClick() : c.userDblClick(); });
        } else if (verb == "type") {
            need(3);
            Control& c = reachable(w[1]);
            app_.dispatch([&] { c.userType(w[2]); });
        } else if (verb == "pick") {
            need(3);
            Control& c = reachable(w[1]);
            int item = -1;
            // The first item whose text equals the argument exactly is picked, so a later
            // duplicate is never chosen.
            for (int i = 0; i < c.listCount() && item < 0; ++i)
                if (c.list(i) == w[2]) item = i;
            if (item < 0) throw StepError(w[1] + " has no item " + quote(w[2]));
            app_.dispatch([&] { c.userPick(item); });
        } else if (verb == "close") {
            need(2);
            Form& f = formNamed(w[1]);
            // A window can be closed only while the program runs and the window is shown. The
            // close runs the form's Form_TitleClose.
            if (app_.ended() || !f.shownState()) throw StepError(w[1] + " is not on screen");
            app_.dispatch([&] { f.Form_TitleClose(); });
        } else if (verb == "advance") {
            need(2);
            // stoull rejects a word that is not a number, and that error is recorded like any
            // other step failure.
            app_.advance(static_cast<std::uint64_t>(std::stoull(w[1])));
        } else if (verb == "rnd") {
            need(2);
            // rnd, answer, setting and fail change no window; they only queue or store values on
            // the fake platform for the program to meet later.
            platform_.randoms.push_back(std::stod(w[1]));
        } else if (verb == "answer") {
            need(2);
            platform_.answers.push_back(answerNamed(w[1]));
        } else if (verb == "setting") {
            need(3);
            platform_.settings[w[1]] = w[2];
        } else if (verb == "fail") {
            if (w.size() == 2 && w[1] == "launch") {
                platform_.launchFails = true;
            } else if (w.size() == 3 && w[1] == "folder") {
                platform_.unwritableFolders.insert(w[2]);
            } else {
                throw StepError("fail launch | fail folder \"path\"");
            }
        } else if (verb == "check") {
            need(1);
            // Only the first broken rule is reported, so a state that breaks two rules shows one
            // message.
            const std::vector<std::string> broken = brokenRules(app_);
            if (!broken.empty()) throw StepError(broken.front());
        } else if (verb == "expect") {
            expect(w, quoted);
        } else {
            throw StepError("unknown step '" + verb + "'");
        }
    }

    // Both OK and Ok are accepted; any other spelling fails the step.
    static forms::Answer answerNamed(const std::string& s) {
        if (s == "Yes") return forms::Answer::Yes;
        if (s == "No") return forms::Answer::No;
        if (s == "OK" || s == "Ok") return forms::Answer::Ok;
        if (s == "Cancel") return forms::Answer::Cancel;
        throw StepError("unknown answer " + s);
    }

    // The failure message prints both values in script syntax, for example expected "Next", got
    // "Back".
    void compare(const std::string& what, const Value& expected, const Value& actual) {
        Value e = expected;
        // A colour may be written as a plain number and a flag as a number too.
        if (!same(e, actual)) throw StepError(what + ": expected " + show(e) + ", got " + show(actual));
    }

    // Subjects are tried in order: the platform records (message, launched, workdir, address), the
    // running state, CurrentQuestion, then a window name or a dotted path. Each platform record is
    // checked against its most recent entry only.
    void expect(const std::vector<std::string>& w, const std::vector<bool>& quoted) {
        if (w.size() < 2) throw StepError("'expect' needs a subject");
        const std::string& subject = w[1];
        if (subject == "message") {
            if (w.size() != 3) throw StepError("expect message \"text\"");
            if (platform_.messages.empty()) throw StepError("no message box was shown");
            compare("message", str(w[2]), str(platform_.messages.back().text));
            return;
        }
        if (subject == "launched") {
            if (platform_.launches.empty()) throw StepError("no program was started");
            const auto& l = platform_.launches.back();
            // With no program word, the expected path is the empty string.
            compare("program", str(w.size() > 2 ? w[2] : ""), str(l.path));
            // Arguments start at the fourth word. Both lists are joined as quoted words, each
            // followed by a space, then compared as one string, so count and order must both
            // match.
            std::vector<std::string> args(w.begin() + std::min<size_t>(3, w.size()), w.end());
            std::string want, got;
            for (auto& a : args) want += quote(a) + " ";
            for (auto& a : l.args) got += quote(a) + " ";
            if (want != got) throw StepError("arguments: expected " + want + "got " + got);
            return;
        }
        if (subject == "workdir") {
            if (w.size() != 3) throw StepError("expect workdir \"path\"");
            if (platform_.launches.empty()) throw StepError("no program was started");
            compare("working folder", str(w[2]), str(platform_.launches.back().workingDir));
            return;
        }
        if (subject == "address") {
            if (w.size() != 3) throw StepError("expect address \"text\"");
            if (platform_.addresses.empty()) throw StepError("no address was opened");
            compare("address", str(w[2]), str(platform_.addresses.back()));
            return;
        }
        if (subject == "ended") {
            if (!app_.ended()) throw StepError("the program is still running");
            return;
        }
        if (subject == "running") {
            if (app_.ended()) throw StepError("the program has ended");
            return;
        }
        if (subject == "CurrentQuestion") {
            if (w.size() != 3) throw StepError("expect CurrentQuestion N");
            // The expected word goes through parseValue, so a quoted "3" is a string and never
            // matches the number.
            compare("CurrentQuestion", parseValue(w[2], quoted[2]), num(app_.CurrentQuestion));
            return;
        }
        auto parts = split(subject, '.');
        if (parts.size() == 1) {
            if (w.size() != 3) throw StepError("expect FormN visible|hidden|unloaded");
            Form& f = formNamed(parts[0]);
            // An unloaded window reads as unloaded whatever its shown state; a loaded one reads as
            // visible or hidden by shownState.
            std::string state = !f.isLoaded() ? "unloaded" : f.shownState() ? "visible" : "hidden";
            if (state != w[2]) throw StepError(parts[0] + ": expected " + w[2] + ", got " + state);
            return;
        }
        if (w.size() != 3) throw StepError("expect Path value");
        Value expected = parseValue(w[2], quoted[2]);
        Value actual;
        // Two parts name a window property, as in Form1.Caption. Three name a control property, as
        // in Form13.Label128(3).BackColor, whose last part may carry an index for List.
        if (parts.size() == 2) {
            actual = formProperty(formNamed(parts[0]), parts[1]);
        } else if (parts.size() == 3) {
            auto [prop, arg] = nameAndIndex(parts[2]);
            actual = controlProperty(controlAt(parts[0] + "." + parts[1]), prop, arg);
        } else {
            throw StepError("bad path " + subject);
        }
        // The hex flag is copied from the actual value only so the message prints both numbers in
        // the same notation; it has no effect on the match.
        if (actual.type == Value::Type::Number && expected.type == Value::Type::Number) expected.hex = actual.hex;
        compare(subject, expected, actual);
    }

private:
    std::string file_;
    // platform_ must stay above app_: members are built in declaration order, and app_ is
    // constructed from platform_.
    testing_support::FakePlatform platform_;
    Application app_;
    // Collects the failures of every line across one execute call.
    Result result_;
};

}  // namespace

// A Session owns one Run named session. Session::step calls Run::step directly, so a failure
// reaches the caller as a thrown exception and is never recorded in a Result.
struct Session::Impl {
    explicit Impl(const Setup& setup) : run("session", setup) {}
    Run run;
};

Session::Session(const Setup& setup) : impl_(std::make_unique<Impl>(setup)) {}
Session::~Session() = default;
void Session::step(const std::string& line) { impl_->run.step(line); }
forms::Application& Session::app() { return impl_->run.app(); }
testing_support::FakePlatform& Session::platform() { return impl_->run.platform(); }

// Exposes the script quoting, so a caller can build step lines that words reads back unchanged.
std::string quoted(const std::string& s) { return quote(s); }

// Each call builds a new Run, so scripts never share application or platform state.
Result runText(const std::string& text, const std::string& file) {
    Run run(file, {});
    return run.execute(text);
}

Result runFile(const std::string& path) {
    // Binary mode keeps carriage returns, which execute strips itself. An unreadable path yields a
    // failed Result without running anything.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Result r;
        r.passed = false;
        r.failures.push_back(path + ": cannot read the file");
        return r;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    return runText(buf.str(), path);
}

// Prints only failures, each prefixed FAIL, and returns the number of failed files, which is zero
// when all pass.
int runAll(const std::vector<std::string>& paths, std::ostream& out) {
    int passed = 0, failed = 0;
    for (const auto& p : paths) {
        Result r = runFile(p);
        if (r.passed) {
            ++passed;
        } else {
            ++failed;
            for (const auto& f : r.failures) out << "FAIL " << f << "\n";
        }
    }
    out << passed << " passed, " << failed << " failed\n";
    return failed;
}

}  // namespace scenario
