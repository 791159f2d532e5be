// The "Text" dialog as real widgets offscreen: the list and the controls
// bound to the current text, dragging a text, OK and Cancel.
#include "DialogTestSupport.h"
#include "render/TTextEditor.h"
#include "support/ScriptedPrompter.h"
#include "ui/FontFamilies.h"
#include "ui/TTextEditorWidget.h"
#include "ui/TTextsForm.h"
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

class TextsFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture = QImage(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(30, 60, 90));
        record.Texts[0].Caption = "A";
        record.Texts[0].X = 100;
        record.Texts[0].Y = 100;
        record.Texts[0].FSize = 28;
        record.Texts[2].Caption = "C";
    }
    template <typename T> T* Control(const QString& name) { return FindControl<T>(&form, name); }
    // Keys as the user types them, to the control that has the focus.
    void Key(int key, const QString& text = {}) {
        QWidget* focused = form.focusWidget();
        ASSERT_NE(focused, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(focused, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(form.focusWidget(), &release);
    }
    void Type(const QString& text) {
        for (QChar c : text)
            Key(c.toUpper().unicode(), QString(c));
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QWidget* editor = Control<TTextEditorWidget>("Text editor");
        QMouseEvent event(type, at, editor->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(editor, &event);
    }

    QImage picture;
    TAdjust record;
    ScriptedPrompter prompter;
    TTextsForm form{prompter, nullptr};
};

} // namespace

TEST_F(TextsFormTest, ControlsFollowTheCurrentTextAndOkHandsOutTheEdits) {
    WhenShown(&form, [&] {
        auto* list = Control<QListWidget>("Texts");
        ASSERT_EQ(list->count(), 2); // A and, after the gap, C
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(Control<QLineEdit>("Caption")->text(), "A");
        EXPECT_EQ(Control<QComboBox>("Size")->currentText(), "28");
        EXPECT_TRUE(Control<QToolButton>("Bold")->isChecked());
        Control<QPushButton>("Add")->click();
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(Control<QLineEdit>("Caption")->text(), "Enter Your Text");
        Control<QLineEdit>("Caption")->selectAll();
        Control<QLineEdit>("Caption")->insert("Hello");
        EXPECT_EQ(list->item(2)->text(), "Hello");
        Control<QToolButton>("Italic")->click();
        // Dragging the new text: its box follows the pointer.
        const TText& added = form.Texts().Editor().Texts()->Texts[2];
        const QPoint start(added.X + 10, added.Y + 10);
        Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
        Mouse(QEvent::MouseMove, start + QPoint(60, 40), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, start + QPoint(60, 40), Qt::NoButton);
        Control<QPushButton>("OK")->click();
    });
    const auto edited = form.Execute(picture, record);
    ASSERT_TRUE(edited.has_value());
    EXPECT_EQ(edited->Texts[0].Caption, "A");
    EXPECT_EQ(edited->Texts[1].Caption, "C");
    EXPECT_EQ(edited->Texts[2].Caption, "Hello");
    EXPECT_EQ(edited->Texts[2].FStyle, 3);
    EXPECT_NE(QPoint(edited->Texts[2].X, edited->Texts[2].Y), QPoint(270, 190)) << "the drag moved it";
}

TEST_F(TextsFormTest, CancelAndTheCloseBoxKeepNothingAndDeletingTheLastTextBlanks) {
    WhenShown(&form, [&] {
        for (int text = 0; text < 2; ++text) { // A and C
            Control<QListWidget>("Texts")->setCurrentRow(0);
            Control<QPushButton>("Delete")->click();
        }
        EXPECT_EQ(Control<QListWidget>("Texts")->count(), 0);
        EXPECT_FALSE(Control<QLineEdit>("Caption")->isEnabled());
        EXPECT_TRUE(Control<QLineEdit>("Caption")->text().isEmpty());
        EXPECT_TRUE(Control<QPushButton>("Add")->isEnabled());
        form.close();
    });
    EXPECT_FALSE(form.Execute(picture, record).has_value());
}

// Every gesture keeps what was typed: Add hands the keyboard to its caption
// (a space types a space rather than adding a text), Enter in the caption or
// size box does not close the dialog, after Delete the controls show the
// text now current, and emptying a caption keeps the texts after it.
TEST_F(TextsFormTest, NoTypedTextIsLostByTheGesturesOfTheDialog) {
    record.Texts[1].Caption = "B";
    WhenShown(&form, [&] {
        auto* list = Control<QListWidget>("Texts");
        auto* caption = Control<QLineEdit>("Caption");
        auto* add = Control<QPushButton>("Add");
        ASSERT_EQ(list->count(), 3);
        add->setFocus();
        Key(Qt::Key_Space, " "); // presses the focused "Add"
        EXPECT_EQ(list->count(), 4);
        EXPECT_EQ(form.focusWidget(), caption);
        Type("Hi there");
        EXPECT_EQ(list->count(), 4) << "the space typed into the caption";
        EXPECT_EQ(list->item(3)->text(), "Hi there");
        Key(Qt::Key_Return);
        EXPECT_TRUE(form.isVisible()) << "Enter in the caption closed the dialog";
        add->setFocus();
        Key(Qt::Key_Space, " ");
        EXPECT_EQ(list->count(), 5);
        EXPECT_EQ(list->currentRow(), 4);
        EXPECT_EQ(caption->selectedText(), "Enter Your Text") << "a later Add selects its placeholder";
        Type("Two");
        EXPECT_EQ(list->item(4)->text(), "Two");
        Control<QComboBox>("Size")->lineEdit()->setFocus();
        Key(Qt::Key_Enter);
        EXPECT_TRUE(form.isVisible()) << "Enter in the size box closed the dialog";

        list->setCurrentRow(0);
        Control<QPushButton>("Delete")->click();
        EXPECT_EQ(caption->text(), "B") << "the caption box still shows the deleted text";
        EXPECT_EQ(list->currentRow(), 0);
        caption->setFocus();
        caption->selectAll();
        Type("Bee");
        EXPECT_EQ(list->item(0)->text(), "Bee");
        EXPECT_EQ(list->item(1)->text(), "C");

        list->setCurrentRow(1); // C, emptied: the texts after it stay
        caption->setFocus();
        caption->selectAll();
        Key(Qt::Key_Backspace);
        EXPECT_EQ(list->count(), 4);
        EXPECT_EQ(list->item(2)->text(), "Hi there");
        Control<QPushButton>("OK")->click();
    });
    const auto edited = form.Execute(picture, record);
    ASSERT_TRUE(edited.has_value());
    EXPECT_EQ(edited->TextCount(), 3);
    EXPECT_EQ(edited->Texts[0].Caption, "Bee");
    EXPECT_EQ(edited->Texts[1].Caption, "Hi there");
    EXPECT_EQ(edited->Texts[2].Caption, "Two");
}

// The font list names each family once, without the foundry tags fontconfig
// adds ("Nimbus Sans [urw]"): a name every font look-up resolves. A project
// that stored a tagged name shows the family without the tag.
TEST_F(TextsFormTest, TheFontListShowsEachFamilyOnceWithoutFoundryTags) {
    auto* fonts = Control<QComboBox>("Font");
    QStringList families;
    for (int i = 0; i < fonts->count(); ++i)
        families.append(fonts->itemText(i));
    ASSERT_FALSE(families.isEmpty());
    EXPECT_EQ(families.removeDuplicates(), 0);
    for (const QString& family : families)
        EXPECT_FALSE(family.contains('[')) << family.toStdString();
    bool tagged = false;
    for (const QString& family : QFontDatabase::families()) {
        if (!family.contains('[')) continue;
        tagged = true;
        EXPECT_TRUE(families.contains(WithoutFoundry(family))) << family.toStdString();
    }
    EXPECT_EQ(WithoutFoundry("Nimbus Sans [urw]"), "Nimbus Sans");
    EXPECT_EQ(WithoutFoundry("Liberation Sans"), "Liberation Sans");
    if (!tagged) GTEST_LOG_(INFO) << "no font family with a foundry tag is installed here";
}
