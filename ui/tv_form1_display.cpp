// How the main window keeps its display readable: the result fitted into its field (with
// an ellipsis where even the smallest type cuts it), a result and its effective rate
// marked out of date once an entry changes, the captions' colours taken from the palette
// in use, and captions that another panel covers hidden, so that accessibility tools do
// not read them as showing.

#include "ui/tv_form1.h"

#include "controls/KvAlignEdit.h"
#include "engine/effective_rate.h"
#include "engine/failures.h"
#include "ui/tpanel.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStyle>

#include <exception>
#include <string>

namespace tarvello::ui {

namespace {

// The smallest type the result is shrunk to; below it digits stop being readable.
constexpr int kMinimumResultPixelSize = 9;
// Free space kept between the result caption and a result field grown to the left.
constexpr int kCaptionGap = 8;

void SetTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette colours = widget->palette();
    colours.setColor(role, color);
    widget->setPalette(colours);
}

bool IsDark(const QColor& background)
{
    return background.lightness() < 128;
}

} // namespace

void TTv_Form1::FitResult()
{
    TKvAlignEdit& field = *ui_.ResultEdit;
    const QString text = field.text();
    QFont font = field.font();
    font.setPixelSize(resultDesign_.pixelSize);

    // Room for the text: the field's width less its frame, margins and caret.
    const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
    const QMargins margins = field.textMargins();
    const int chrome = 2 * frame + 2 * 2 + margins.left() + margins.right() + 2;
    const QRect design = resultDesign_.geometry;
    // The field may grow to the left, up to the result caption.
    int leftmost = design.left();
    if (!ui_.Label6->text().isEmpty())
        leftmost = std::min(leftmost, ui_.Label6->geometry().right() + kCaptionGap);
    const int widest = design.right() - leftmost + 1;

    const auto needed = [&](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(text) + chrome;
    };
    int width = std::max(design.width(), needed(font));
    while (width > widest && font.pixelSize() > kMinimumResultPixelSize) {
        font.setPixelSize(font.pixelSize() - 1);
        width = std::max(design.width(), needed(font));
    }
    const bool fits = width <= widest;
    width = std::min(width, widest);

    field.setFont(font);
    field.setGeometry(design.right() + 1 - width, design.top(), width, design.height());
    // Even the smallest type is too wide: the start of the number is what matters, and
    // an ellipsis shows where it is cut. The whole value stays the field's text, which
    // the tooltip and screen readers give.
    if (!fits && !field.hasFocus())
        field.setCursorPosition(0);
    QLabel* ellipsis = field.findChild<QLabel*>(QStringLiteral("ResultEllipsis"));
    if (!ellipsis) {
        ellipsis = new QLabel(QStringLiteral("\u2026"), &field);
        ellipsis->setObjectName(QStringLiteral("ResultEllipsis"));
        ellipsis->setAutoFillBackground(true);
        ellipsis->setAlignment(Qt::AlignCenter);
        ellipsis->setAttribute(Qt::WA_TransparentForMouseEvents);
        ellipsis->setAccessibleName(tr("The result is cut here"));
    }
    QPalette colours = ellipsis->palette();
    colours.setColor(QPalette::Window, field.palette().color(QPalette::Base));
    colours.setColor(QPalette::WindowText, field.palette().color(QPalette::Text));
    ellipsis->setPalette(colours);
    ellipsis->setFont(font);
    const int ellipsisWidth = QFontMetrics(font).horizontalAdvance(ellipsis->text()) + 4;
    ellipsis->setGeometry(width - frame - 1 - ellipsisWidth, frame, ellipsisWidth,
                          design.height() - 2 * frame);
    ellipsis->setVisible(!fits && !field.hasFocus());
    field.setToolTip(resultOutOfDate_ && !text.isEmpty()
                         ? tr("%1 (out of date: an entry has changed)").arg(text)
                         : text);
}

void TTv_Form1::MarkResultOutOfDate(bool outOfDate)
{
    TKvAlignEdit& field = *ui_.ResultEdit;
    outOfDate = outOfDate && !field.text().isEmpty();
    if (outOfDate == resultOutOfDate_)
        return;
    resultOutOfDate_ = outOfDate;
    // Dimmed: the result's green at half its strength on the field's black, still legible.
    QColor text = ToQColor(clLime);
    if (outOfDate)
        text.setAlpha(120);
    SetTextColor(&field, QPalette::Text, text);
    field.setAccessibleDescription(outOfDate ? tr("out of date") : QString());
    // The effective rate under the result was worked out from the same entries: it is
    // out of date with it, dimmed alike.
    QLabel& effective = *ui_.EffectiveRate;
    effective.setPalette(QPalette());
    if (outOfDate) {
        QColor dimmed = effective.palette().color(QPalette::WindowText);
        dimmed.setAlpha(120);
        SetTextColor(&effective, QPalette::WindowText, dimmed);
    }
    effective.setAccessibleDescription(outOfDate ? tr("out of date") : QString());
    FitResult();
}

void TTv_Form1::ShowEffectiveRate()
{
    // The result as shown and the periods a year typed for it; the program's own captions
    // and result stay as they are, the line beside them tells the effective rate, and so do
    // the result's tooltip and accessible description.
    TKvAlignEdit& field = *ui_.ResultEdit;
    const QString result = field.text();
    QString line;
    if (PeriodsPerYearEntry(TransType) && !result.isEmpty()) {
        const auto read = [](const TKvAlignEdit* entry) { return entry->ReadText().toStdString(); };
        const std::array<std::string, 4> texts = {read(ui_.EntryEdit1), read(ui_.EntryEdit2),
                                                  read(ui_.EntryEdit3), read(ui_.EntryEdit4)};
        try {
            line = tr("Effective annual rate %1 %").arg(QString::fromStdString(
                EffectiveRateOfResult(TransType, {texts[0], texts[1], texts[2], texts[3]},
                                      result.toStdString(), separators_)));
        } catch (const ArithmeticFailure&) {
            line = tr("Effective annual rate too large to show");
        } catch (const std::exception&) {
            // "Error!" or entries changed since: no rate to go by, so no line.
        }
    }
    ui_.EffectiveRate->setText(line);
    ui_.EffectiveRate->setVisible(!line.isEmpty());
    field.setAccessibleDescription(line);
    if (!line.isEmpty())
        field.setToolTip(result + QLatin1Char('\n') + line);
}

void TTv_Form1::ApplyCaptionColours()
{
    const QPalette palette = QApplication::palette();
    // The result caption is blue; on a dark desktop the palette's own link colour is the
    // blue that reads there.
    const bool dark = IsDark(palette.color(QPalette::Window));
    SetTextColor(ui_.Label6, QPalette::WindowText,
                 dark ? palette.color(QPalette::Link) : ToQColor(clBlue));
    // The column headings stand on the tooltip colour, so they take the tooltip text
    // colour; the mortgage captions stand on the window colour inside the welcome panel,
    // whose own text colour they must not inherit.
    SetTextColor(ui_.Panel6, QPalette::WindowText, palette.color(QPalette::ToolTipText));
    for (QLabel* caption : {ui_.Label14, ui_.Label15, ui_.Label16, ui_.Label17})
        SetTextColor(caption, QPalette::WindowText, palette.color(QPalette::WindowText));
}

bool TTv_Form1::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShowToParent || type == QEvent::HideToParent) {
        const bool covered = type == QEvent::ShowToParent;
        if (watched == ui_.Panel5) {
            for (QLabel* label : {ui_.Label2, ui_.Label3, ui_.Label4, ui_.Label5})
                label->setVisible(!covered);
        } else if (watched == ui_.Panel6) {
            ui_.Label6->setVisible(!covered);
        }
    }
    // The ellipsis of a cut result gives way while the result is being looked through.
    if (watched == ui_.ResultEdit && (type == QEvent::FocusIn || type == QEvent::FocusOut))
        FitResult();
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tarvello::ui
