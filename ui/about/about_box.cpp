#include "ui/about/about_box.h"

#include "ui/application_title.h"
#include "ui/help/help_content.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHideEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>

#include <algorithm>
#include <optional>

namespace tarvello::ui {

namespace {

// Where the last About box was when it closed: the next one opens there.
std::optional<QPoint> g_lastPosition;

constexpr QSize PictureSize(280, 120);

// A panel with one-pixel bevels: a lowered outer frame around a raised inner one.
class BevelPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor light = palette().color(QPalette::Light);
        const QColor shadow = palette().color(QPalette::Dark);
        QRect r = rect();
        drawBevel(painter, r, shadow, light);      // outer, lowered
        drawBevel(painter, r.adjusted(1, 1, -1, -1), light, shadow); // inner, raised
    }

private:
    static void drawBevel(QPainter& painter, const QRect& r, const QColor& topLeft,
                          const QColor& bottomRight)
    {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
};

// The picture as a 280 x 120 bitmap; a null pixmap when the artwork is not there.
QPixmap LoadPicture()
{
    if (!QFile::exists(QString::fromLatin1(TAboutBox::PicturePath)))
        return {};
    QSvgRenderer renderer(QString::fromLatin1(TAboutBox::PicturePath));
    if (!renderer.isValid())
        return {};
    QImage image(PictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(PictureSize)));
    painter.end();
    return QPixmap::fromImage(image);
}

QFont PixelFont(const QStringList& families, int pixelSize, QFont::Weight weight)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QLabel* MakeLabel(const QString& name, const QString& text, const QFont& font,
                  const QColor& colour, const QPoint& at, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAutoFillBackground(false); // transparent: the picture shows through
    label->setContentsMargins(0, 0, 0, 0);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

namespace {

// The band under the picture that holds the title and the version.
constexpr int kTextLeft = 16;
constexpr int kTextGap = 8;

} // namespace

const char* const TAboutBox::PicturePath = ":/artwork/about.svg";

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);

    // The button-face colour behind everything.
    QPalette boxPalette = palette();
    boxPalette.setColor(QPalette::Window, boxPalette.color(QPalette::Button));
    setPalette(boxPalette);
    // On a dark desktop the blue and navy texts take the palette's link and text colours,
    // and the button keeps the palette's own text colour.
    const bool dark = boxPalette.color(QPalette::Window).lightness() < 128;
    setAutoFillBackground(true);

    auto* panel = new BevelPanel(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 273, 129);

    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setGeometry(2, 2, 269, 125);
    picture->setScaledContents(true); // stretched, proportions not kept
    picture->setPixmap(LoadPicture());

    // The title and the version stand on a band of their own under the picture, never
    // over the artwork. The silver copy of the title is made first so that the blue title
    // is drawn over it, two pixels up and to the left: a shadow.
    const QFont titleFont = PixelFont(
        {QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"),
         QStringLiteral("DejaVu Sans")},
        19, QFont::Black);
    const QPoint titleAt(kTextLeft, panel->geometry().bottom() + kTextGap);
    MakeLabel(QStringLiteral("Label1"), QStringLiteral("Tarvello"), titleFont,
              dark ? boxPalette.color(QPalette::Shadow) : QColor(0xC0, 0xC0, 0xC0),
              titleAt + QPoint(2, 2), this);
    QLabel* title = MakeLabel(
        QStringLiteral("Label2"), QStringLiteral("Tarvello"), titleFont,
        dark ? boxPalette.color(QPalette::Link) : QColor(0x00, 0x00, 0xFF), titleAt, this);
    QLabel* version = MakeLabel(
        QStringLiteral("Label5"), tr("Version %1").arg(QStringLiteral("2.10.0")),
        PixelFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, 13, QFont::Bold),
        dark ? boxPalette.color(QPalette::WindowText) : QColor(0x00, 0x00, 0x80), QPoint(),
        this);
    // Beside the title, on the same baseline.
    version->move(title->geometry().right() + kTextGap,
                  titleAt.y() + title->fontMetrics().ascent() - version->fontMetrics().ascent());

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setFont(PixelFont({QStringLiteral("MS Sans Serif"),
                           QStringLiteral("Microsoft Sans Serif"),
                           QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                          11, QFont::Bold));
    QPalette okPalette = ok->palette();
    if (!dark)
        okPalette.setColor(QPalette::ButtonText, Qt::black);
    ok->setPalette(okPalette);
    // 77 wide, unless its text (with the icon and the margins) needs more.
    const int buttonWidth = std::max(77, ok->fontMetrics().horizontalAdvance(ok->text())
                                             + ok->iconSize().width() + 28);

    // The box keeps its size unless its texts need more: a longer version line or button
    // widens it (the picture stays centred), and the note on the help's language (shown
    // only where the window's language is not English) takes a band of its own above the
    // button.
    const int width = std::max({ClientWidth, version->geometry().right() + 1 + kTextLeft,
                                buttonWidth + 2 * kTextLeft});
    panel->move((width - panel->width()) / 2, panel->y());
    int buttonTop = 150 + kTextBandHeight;
    const QString languageNote = helpLanguageNote();
    if (!languageNote.isEmpty()) {
        auto* note = new QLabel(languageNote, this);
        note->setObjectName(QStringLiteral("HelpLanguageNote"));
        note->setWordWrap(true);
        note->setContentsMargins(0, 0, 0, 0);
        const int noteTop =
            std::max(title->geometry().bottom(), version->geometry().bottom()) + 1 + kTextGap / 2;
        const int noteWidth = width - 2 * kTextLeft;
        note->setGeometry(kTextLeft, noteTop, noteWidth, note->heightForWidth(noteWidth));
        buttonTop = std::max(buttonTop, note->geometry().bottom() + 1 + kTextGap);
    }
    ok->setGeometry((width - buttonWidth + 1) / 2, buttonTop, buttonWidth, 27);
    // Below the button the same margin as in the box's own size.
    setFixedSize(width, buttonTop + 27 + (ClientHeight - 150 - kTextBandHeight - 27));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setFocusProxy(ok);

    // F1 anywhere in the box does nothing: its keystroke is taken before any
    // application-wide help shortcut sees it.
    installEventFilter(this);
    const auto children = findChildren<QWidget*>();
    for (QWidget* child : children)
        child->installEventFilter(this);
}

TAboutBox::~TAboutBox() = default;

QString TAboutBox::helpLanguageNote()
{
    // Shown when this text has a translation, that is when the window speaks a language
    // other than English, while the help shows its topics in English.
    //: Shown in the About box when the window is translated but the help topics are
    //: not (the help has no topics in your language).
    const char* const source = QT_TR_NOOP("The help topics are in English.");
    const QString note = tr(source);
    if (note == QLatin1String(source))
        return {};
    const auto help = HelpContent::open(QString::fromLatin1(kHelpFileName));
    return help && !help->language().isEmpty() ? QString() : note;
}

void TAboutBox::forgetPosition()
{
    g_lastPosition.reset();
}

void TAboutBox::setVisible(bool visible)
{
    const bool showing = visible && !isVisible();
    if (showing)
        placeBeforeShowing();
    QDialog::setVisible(visible);
    // The frame's size is known only once the box is shown: centre the whole frame.
    if (showing && !g_lastPosition)
        placeBeforeShowing();
    if (visible) {
        if (QWidget* ok = findChild<QWidget*>(QStringLiteral("OKButton")))
            ok->setFocus(Qt::OtherFocusReason);
    }
}

void TAboutBox::placeBeforeShowing()
{
    if (g_lastPosition) {
        move(*g_lastPosition);
        return;
    }
    QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}

void TAboutBox::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        g_lastPosition = pos();
    QDialog::hideEvent(event);
}

bool TAboutBox::isHelpKey(const QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress
        && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 || key->key() == Qt::Key_Help;
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (isHelpKey(event)) {
        event->accept();
        // Accepting the override turns the keystroke into an ordinary key press, which
        // is then swallowed here too.
        return event->type() != QEvent::ShortcutOverride;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvello::ui
