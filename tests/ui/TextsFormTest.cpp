// The "Text" dialog as real widgets offscreen: the list and the controls
// bound to the current text, dragging a text, OK and Cancel.
#include "DialogTestSupport.h"
#include "render/TTextEditor.h"
#include "support/ScriptedPrompter.h"
#include "ui/TTextEditorWidget.h"
#include "ui/TTextsForm.h"
#include <QComboBox>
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
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(Control<QLineEdit>("Caption")->text(), "A");
        EXPECT_EQ(Control<QComboBox>("Size")->currentText(), "28");
        EXPECT_TRUE(Control<QToolButton>("Bold")->isChecked());
        Control<QPushButton>("Add")->click();
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(Control<QLineEdit>("Caption")->text(), "Enter Your Text");
        Control<QLineEdit>("Caption")->selectAll();
        Control<QLineEdit>("Caption")->insert("Hello");
        EXPECT_EQ(list->item(1)->text(), "Hello");
        Control<QToolButton>("Italic")->click();
        // Dragging the new text: its box follows the pointer.
        const TText& added = form.Texts().Editor().Texts()->Texts[1];
        const QPoint start(added.X + 10, added.Y + 10);
        Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
        Mouse(QEvent::MouseMove, start + QPoint(60, 40), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, start + QPoint(60, 40), Qt::NoButton);
        Control<QPushButton>("OK")->click();
    });
    const auto edited = form.Execute(picture, record);
    ASSERT_TRUE(edited.has_value());
    EXPECT_EQ(edited->Texts[0].Caption, "A");
    EXPECT_EQ(edited->Texts[1].Caption, "Hello");
    EXPECT_EQ(edited->Texts[1].FStyle, 3);
    EXPECT_NE(QPoint(edited->Texts[1].X, edited->Texts[1].Y), QPoint(270, 190)) << "the drag moved it";
    EXPECT_EQ(edited->Texts[2].Caption, "C");
}

TEST_F(TextsFormTest, CancelAndTheCloseBoxKeepNothingAndDeletingTheLastTextBlanks) {
    WhenShown(&form, [&] {
        Control<QListWidget>("Texts")->setCurrentRow(0);
        Control<QPushButton>("Delete")->click();
        EXPECT_EQ(Control<QListWidget>("Texts")->count(), 0);
        EXPECT_FALSE(Control<QLineEdit>("Caption")->isEnabled());
        EXPECT_TRUE(Control<QLineEdit>("Caption")->text().isEmpty());
        EXPECT_TRUE(Control<QPushButton>("Add")->isEnabled());
        form.close();
    });
    EXPECT_FALSE(form.Execute(picture, record).has_value());
}
