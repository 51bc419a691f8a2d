#pragma once
// TKvAlignEdit: the single-line numeric entry field. On top of the plain line edit it
// adds left, right or centred text, a background colour that follows the focus, and an
// optional keystroke filter that admits only the characters of a written real number.
// It knows nothing of the calculator: the window creates and configures it.

#include "controls/colors.h"

#include <QChar>
#include <QLineEdit>

#include <cstdint>
#include <functional>

namespace tarvello {

enum TAlignment : std::uint8_t {
    taLeftJustify = 0,
    taRightJustify = 1,
    taCenter = 2,
};

class TKvAlignEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TKvAlignEdit(QWidget* parent = nullptr);
    ~TKvAlignEdit() override = default;

    // Background while the field does not have the focus. Writing it paints it at once,
    // also while the field has the focus.
    TColor ColorNormal() const { return colorNormal_; }
    void SetColorNormal(TColor value);

    // Background while the field has the focus. Writing it paints it at once, whether
    // or not the field has the focus.
    TColor ColorFocused() const { return colorFocused_; }
    void SetColorFocused(TColor value);

    // Horizontal alignment of the text; the text, colours and focus state survive a change.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);

    // When true, typed characters other than those of a written real number are refused:
    // digits, sign, exponent, the decimal marks and the thousands separator (the other
    // common decimal mark only while the number has no decimal mark). Takes effect from
    // the next keystroke; pasted or program-set text is never filtered.
    bool RealValueOnly() const { return realValueOnly_; }
    void SetRealValueOnly(bool value) { realValueOnly_ = value; }

    // What the filter admits, in words; shown as a tooltip at the field when it refuses a
    // keystroke, so that a dropped character does not go unnoticed.
    QString AcceptedCharactersHint() const;

    // A decimal separator admitted besides "." (the user's locale's, when that is not
    // "."), so fractions can be typed where the conversion expects a comma. Null: none.
    QChar ExtraDecimalSeparator() const { return extraDecimalSeparator_; }
    void SetExtraDecimalSeparator(QChar value) { extraDecimalSeparator_ = value; }

    // The locale's decimal mark: the extra separator when there is one, else ".".
    QChar DecimalMark() const;

    // The locale's thousands separator, read as grouping where it stands as one (see
    // ReadNumberEntry). Null: the locale groups with none.
    QChar GroupSeparator() const { return groupSeparator_; }
    void SetGroupSeparator(QChar value) { groupSeparator_ = value; }

    // The text as the conversion is to read it: with RealValueOnly, the typed text read by
    // ReadNumberEntry with the field's separators; otherwise the text itself. The field
    // keeps what was typed.
    QString ReadText() const;
    // "read as ..." when ReadText differs from what was typed, else empty. Shown as a
    // tooltip when the focus leaves the field, and kept as the field's accessible
    // description while it applies.
    QString ReadingNote() const;

    // Select the whole text when the focus arrives other than by a mouse click.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool value) { autoSelect_ = value; }

    // The background colour now shown (ColorNormal or ColorFocused, whichever was last
    // made the background).
    TColor CurrentColor() const { return background_; }

    // Event hooks. OnEnter and OnExit run after the matching colour is shown. OnKeyDown
    // runs first for every key press; setting the key to 0 swallows the key. OnKeyPress
    // runs for every typed character after the filter, with 0 for a refused one; the hook
    // may change the character, and 0 drops it.
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void(int& key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    std::function<void(QChar& ch)> OnKeyPress;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool event(QEvent* event) override;

private:
    void SetHasFocus(bool value);
    void MakeBackground(TColor color);
    void PaintBackground();
    bool Admits(QChar ch) const;
    // "," beside a "." decimal mark, "." beside ","; null beside any other.
    QChar OtherDecimalMark() const;
    // Runs the filter and OnKeyPress over each character; returns what is left to insert.
    QString FilterTyped(const QString& text);
    void ShowRefusalHint();
    void ShowHint(const QString& hint);
    void DescribeReading();

    TColor colorNormal_;
    TColor colorFocused_;
    TAlignment alignment_;
    bool HasFocus;
    bool realValueOnly_;
    bool autoSelect_ = true;
    QChar extraDecimalSeparator_;
    QChar groupSeparator_;
    TColor background_;
};

} // namespace tarvello
