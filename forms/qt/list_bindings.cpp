// Combo boxes (editable) and list boxes.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "forms/qt/bindings.h"
#include "forms/qt/colors.h"
#include "forms/qt/text.h"
#include "forms/qt/text_edits.h"

namespace forms::qt {

namespace {

// Converts each model string with qs, keeping order; an empty vector gives an empty list, which
// apply then compares against the items the widget already shows.
QStringList toQList(const std::vector<std::string>& items) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) out << qs(item);
    return out;
}

// Typing reports the whole edit text as userType, choosing an item reports its index as userPick,
// and apply writes the model's items, index, text and colours back into the box.
class ComboBinding : public Binding {
public:
    ComboBinding(forms::Control& c, QWidget* parent, const WindowContext& ctx)
        : Binding(c, new QComboBox(parent), ctx) {
        QComboBox* b = combo();
        b->setFocusPolicy(Qt::StrongFocus);
        b->setLineEdit(new TextLine(b));  // editable, pasting as a text box does
        // With NoInsert, Enter never adds typed text as a new item, so the item list stays exactly
        // the model's; with the completer removed, typing is not extended from the items.
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setCompleter(nullptr);
        b->setMaxVisibleItems(8);
        // textEdited is emitted for user edits only, not for setEditText, so apply's writes are
        // not sent back as typing.
        QObject::connect(b->lineEdit(), &QLineEdit::textEdited, [this](const QString& text) {
            const std::string typed = text.toStdString();
            send([typed](forms::Control& m) { m.userType(typed); });
        });
        // activated is emitted only when the user chooses an item, not for setCurrentIndex in
        // apply.
        QObject::connect(b, &QComboBox::activated, [this](int item) {
            send([item](forms::Control& m) { m.userPick(item); });
        });
    }
    bool focusable() const override { return true; }

protected:
    void apply(const forms::Control::State& s) override {
        QComboBox* b = combo();
        // Blocks the line edit's signals for the whole update, so nothing it emits while the
        // model's state is written in reaches the connected handler.
        const QSignalBlocker editBlocker(b->lineEdit());
        const QStringList items = toQList(s.items);
        QStringList shown;
        for (int i = 0; i < b->count(); ++i) shown << b->itemText(i);
        // Items are rebuilt only when they differ: model ["a","b"] against shown ["a","b"] leaves
        // the box alone, since clearing would also drop the current item and edit text.
        if (shown != items) {
            b->clear();
            b->addItems(items);
        }
        // Setting the index replaces the edit text with that item's, which is why the model's Text
        // is restored next: with listIndex 1 on ["a","b"] and Text "ab", the box shows "b", then
        // "ab".
        b->setCurrentIndex(s.listIndex);
        // The edit text is the model's Text, whatever item is current.
        if (b->currentText() != qs(s.text)) b->setEditText(qs(s.text));
        setColors(b, QPalette::Base, toQColor(s.back), QPalette::Text, toQColor(s.fore));
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

class ListBinding : public Binding {
public:
    ListBinding(forms::Control& c, QWidget* parent, const WindowContext& ctx)
        : Binding(c, new QListWidget(parent), ctx) {
        QListWidget* l = list();
        l->setFocusPolicy(Qt::StrongFocus);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A selection made by mouse or keyboard is the user's pick.
        QObject::connect(l, &QListWidget::currentRowChanged, [this](int row) {
            // currentRowChanged also reports -1 when the list is cleared or empty, which is no
            // pick, so it is not sent.
            if (row >= 0) send([row](forms::Control& m) { m.userPick(row); });
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, [this] {
            send([](forms::Control& m) { m.userDblClick(); });
        });
    }
    bool focusable() const override { return true; }

protected:
    void apply(const forms::Control::State& s) override {
        QListWidget* l = list();
        const QStringList items = toQList(s.items);
        QStringList shown;
        for (int i = 0; i < l->count(); ++i) shown << l->item(i)->text();
        if (shown != items) {
            l->clear();
            l->addItems(items);
        }
        // The row is set only when it differs, so an unchanged index emits no currentRowChanged.
        if (l->currentRow() != s.listIndex) l->setCurrentRow(s.listIndex);
        setColors(l, QPalette::Base, toQColor(s.back), QPalette::Text, toQColor(s.fore));
    }

private:
    QListWidget* list() const { return static_cast<QListWidget*>(widget()); }
};

}  // namespace

std::unique_ptr<Binding> makeCombo(forms::Control& c, QWidget* parent, const WindowContext& ctx) {
    return std::make_unique<ComboBinding>(c, parent, ctx);
}
std::unique_ptr<Binding> makeList(forms::Control& c, QWidget* parent, const WindowContext& ctx) {
    return std::make_unique<ListBinding>(c, parent, ctx);
}

}  // namespace forms::qt
