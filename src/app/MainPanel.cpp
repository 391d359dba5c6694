/*
 * Builds the main window's control panel with fixed pixel positions: tinted background frames, the
 * start-string box, presets and exceptions fields with their toggles, spin boxes for word length
 * and depth, mode radio buttons, a row of buttons, statistics value fields, word-list and category
 * toggles, a bottom status strip and the result list. The constructor creates every child with the
 * panel as parent, and the widgets are public members for the window to connect. The constructor
 * places the fixed left column once. resizeEvent places everything that follows the panel's width
 * or height. The style sheet picks frames and value fields by object name and by a property, so
 * those must stay in step.
 */
#include "app/MainPanel.h"

#include <algorithm>

#include <QFrame>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "app/ResultListView.h"
#include "ui/IndicatorButton.h"
#include "ui/Pictures.h"

namespace quirlbax::ui {

namespace {

// Left column: labels start at kLabelX, fields at kFieldX.
constexpr int kLabelX = 12;
// Fields begin here and are kFieldWidth wide, so they end at x 397, inside the search panel that
// spans x 5 to 404.
constexpr int kFieldX = 115;
constexpr int kFieldWidth = 282;
// Every button made by AddButton sits at this y, just below the mode radio buttons (187 + 18 =
// 205).
constexpr int kButtonTop = 206;
constexpr int kStatisticsTop = 237;
// Six statistics rows, 13 pixels apart: the last starts at 237 + 5 × 13 = 302, above the search
// panel's bottom edge at 3 + 316 = 319.
constexpr int kStatisticsPitch = 13;
// Starts the input panel just below the search panel, which ends at y 319.
constexpr int kInputPanelTop = 322;

// The selectors rely on the object names given in AddPanel and elsewhere, and on the valueField
// property set in AddValue. Renaming either drops the styling. The :default rule outlines the
// Start button, which is made the default in the constructor.
const char* kStyle =
    "QFrame#searchPanel, QFrame#inputPanel { background: rgb(215,235,255); border: 1px solid rgb(170,190,215);"
    " border-radius: 3px; }"
    "QFrame#bottomPanel { background: rgb(250,240,230); border: 1px solid rgb(210,190,170); border-radius: 3px; }"
    "QFrame#resultPanel { background: rgb(230,210,170); border: 1px solid rgb(200,170,130); border-radius: 3px; }"
    "QLabel[valueField=\"true\"] { background: white; border: 1px solid rgb(170,180,195); padding: 0px 2px; }"
    "QLabel#status { background: white; border: 1px solid rgb(200,180,160); padding: 0px 4px; }"
    "QLineEdit:disabled { background: rgb(230,230,230); }"
    "QPushButton { background: rgb(230,230,230); color: rgb(0,0,128); border: 1px solid rgb(160,160,160);"
    " border-radius: 2px; padding: 2px 4px; }"
    "QPushButton:hover { background: rgb(240,240,240); }"
    "QPushButton:pressed { background: rgb(210,210,210); }"
    "QPushButton:default { border: 1px solid rgb(0,0,128); }"
    "QPushButton:disabled { color: rgb(150,150,150); }"
    "QProgressBar { background: rgb(230,230,230); border: 1px solid rgb(170,170,170); border-radius: 2px; }"
    "QProgressBar::chunk { background: rgb(250,200,100); }"
    "QTableView { background: white; selection-background-color: rgb(0,0,128); selection-color: white; }"
    "QHeaderView::section { background: rgb(250,240,230); border: none; border-right: 1px solid rgb(210,190,170);"
    " padding: 1px 3px; color: rgb(0,0,128); }";

// A bare named frame for the style sheet to colour. The search panel gets its geometry in the
// constructor, the other three in resizeEvent.
QFrame* AddPanel(QWidget* parent, const char* name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

QSpinBox* AddSpin(QWidget* parent, const char* name, int maximum, int x, int y)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    // The lowest value is 1, so no length or depth of zero can be chosen.
    spin->setRange(1, maximum);
    // Read-only text: the value changes only with the arrows (or the arrow keys).
    if (auto* edit = spin->findChild<QLineEdit*>())
        edit->setReadOnly(true);
    spin->setGeometry(x, y, 56, 22);
    return spin;
}

}  // namespace

StartStringBox::StartStringBox(QWidget* parent) : QComboBox(parent) {}

// With an empty list, the popup gets one blank item so it has something to open. setEditText then
// puts back what was typed, which the new first item, made current by addItem, would otherwise
// replace.
void StartStringBox::showPopup()
{
    if (count() == 0) {
        const QString text = currentText();
        addItem(QStringLiteral(" "));
        setEditText(text);
    }
    QComboBox::showPopup();
}

MainPanel::MainPanel(ResultListModel* results, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mainPanel"));
    setStyleSheet(QString::fromLatin1(kStyle));

    // Panels first, so the controls placed later lie on top of them.
    auto* searchPanel = AddPanel(this, "searchPanel");
    // Fixed: x 5 to 404, y 3 to 319, the area the left-column constants are laid out in.
    searchPanel->setGeometry(5, 3, 399, 316);
    // These three take their sizes from the panel's height or width, so their geometry is set in
    // resizeEvent.
    m_inputPanel = AddPanel(this, "inputPanel");
    m_bottomPanel = AddPanel(this, "bottomPanel");
    m_resultPanel = AddPanel(this, "resultPanel");

    // Start string, presets, exceptions and their switches.
    AddLabel(QStringLiteral("Startzeichenfolge:"), kLabelX, 12, 100);
    startString = new StartStringBox(this);
    startString->setObjectName(QStringLiteral("startString"));
    startString->setEditable(true);
    // Typed text is not added to the list on Enter; the list only holds what other code adds.
    startString->setInsertPolicy(QComboBox::NoInsert);
    startString->setDuplicatesEnabled(false);
    startString->setMaxVisibleItems(15);
    // No inline completion: it would show a history entry while length,
    // limits and the run go by what was typed. The drop-down list stays.
    startString->setCompleter(nullptr);
    startString->setGeometry(kFieldX, 9, kFieldWidth, 22);

    AddLabel(QStringLiteral("Länge:"), kLabelX, 35, 45);
    length = AddValue("length", 58, 34, 30);
    AddLabel(QStringLiteral("Buchstaben (sonstige Zeichen werden ignoriert)"), 94, 35, 303);

    AddLabel(QStringLiteral("Vorgaben:"), kLabelX, 57, 100);
    presets = new QLineEdit(this);
    presets->setObjectName(QStringLiteral("presets"));
    presets->setGeometry(kFieldX, 54, kFieldWidth, 22);
    disableObligates = new IndicatorButton(QStringLiteral("nicht verwenden"), this);
    disableObligates->setObjectName(QStringLiteral("disableObligates"));
    // Shifted 3 pixels left of kFieldX, presumably so the toggle's text lines up with the field
    // above; the second toggle starts 132 pixels further right.
    disableObligates->setGeometry(kFieldX - 3, 77, 130, 20);
    holdObligates = new IndicatorButton(QStringLiteral("nicht zurücksetzen"), this);
    holdObligates->setObjectName(QStringLiteral("holdObligates"));
    holdObligates->setGeometry(kFieldX + 132, 77, 150, 20);

    AddLabel(QStringLiteral("Ausnahmen:"), kLabelX, 103, 100);
    exceptions = new QLineEdit(this);
    exceptions->setObjectName(QStringLiteral("exceptions"));
    exceptions->setGeometry(kFieldX, 100, kFieldWidth, 22);
    disableExceptions = new IndicatorButton(QStringLiteral("nicht verwenden"), this);
    disableExceptions->setObjectName(QStringLiteral("disableExceptions"));
    disableExceptions->setGeometry(kFieldX - 3, 123, 130, 20);
    holdExceptions = new IndicatorButton(QStringLiteral("nicht zurücksetzen"), this);
    holdExceptions->setObjectName(QStringLiteral("holdExceptions"));
    holdExceptions->setGeometry(kFieldX + 132, 123, 150, 20);

    // Word-length bounds, depth and mode.
    minWordLenLabel = AddLabel(QStringLiteral("Min. Wortlänge:"), kLabelX, 147, 100);
    maxWordLenLabel = AddLabel(QStringLiteral("Max. Wortlänge:"), kLabelX + 100, 147, 100);
    maxDepthLabel = AddLabel(QStringLiteral("Suchtiefe:"), kLabelX + 200, 147, 100);
    // Word lengths go up to 26, depth up to 32, each from 1 through AddSpin.
    minWordLen = AddSpin(this, "minWordLen", 26, kLabelX, 162);
    maxWordLen = AddSpin(this, "maxWordLen", 26, kLabelX + 100, 162);
    maxDepth = AddSpin(this, "maxDepth", 32, kLabelX + 200, 162);
    dynamicLimits = AddIndicator("dynamicLimitsIndicator", LimitPixmap());
    // Sits between the minimum and maximum spin boxes, at x 172.
    dynamicLimits->move(kLabelX + 160, 167);

    fullAnagramMode = new QRadioButton(QStringLiteral("&Vollanagramm-Modus"), this);
    fullAnagramMode->setObjectName(QStringLiteral("fullAnagramMode"));
    fullAnagramMode->setGeometry(kLabelX, 187, 170, 18);
    candidateMode = new QRadioButton(QStringLiteral("&Teilanagramm-Modus"), this);
    candidateMode->setObjectName(QStringLiteral("candidateMode"));
    candidateMode->setGeometry(kLabelX + 185, 187, 180, 18);

    // Buttons.
    start = AddButton("start", QStringLiteral("&Start"), kLabelX, 76);
    start->setIcon(ButtonIcon(ButtonPicture::Start));
    // Enter in the panel triggers Start.
    start->setDefault(true);
    // The buttons are packed 4 pixels apart, in groups split by 10-pixel gaps: Start 12–88; Stop
    // and Reset 92–172; Find, Export and Copy 182–304; Options and Quit 314–394.
    stop = AddButton("stop", QStringLiteral("&A"), kLabelX + 80, 38);
    stop->setIcon(ButtonIcon(ButtonPicture::Stop));
    reset = AddButton("reset", QStringLiteral("&Z"), kLabelX + 122, 38);
    reset->setIcon(ButtonIcon(ButtonPicture::Reset));
    find = AddButton("find", QStringLiteral("&F"), kLabelX + 170, 38);
    find->setIcon(ButtonIcon(ButtonPicture::Find));
    exportResults = AddButton("exportResults", QStringLiteral("&E"), kLabelX + 212, 38);
    exportResults->setIcon(ButtonIcon(ButtonPicture::Export));
    copy = AddButton("copy", QStringLiteral("&C"), kLabelX + 254, 38);
    copy->setIcon(ButtonIcon(ButtonPicture::Copy));
    options = AddButton("options", QStringLiteral("&O"), kLabelX + 302, 38);
    options->setIcon(ButtonIcon(ButtonPicture::Options));
    quit = AddButton("quit", QStringLiteral("&Q"), kLabelX + 344, 38);
    quit->setIcon(ButtonIcon(ButtonPicture::Quit));

    // Statistics of the last search, in two columns.
    int y = kStatisticsTop;
    candidateCountLabel = AddLabel(QStringLiteral("Anzahl Kandidaten:"), kLabelX, y, 190);
    // One pixel higher than its label, so the framed 15-pixel value box lines up with the label
    // text. Every value field below does the same.
    candidateCount = AddValue("candidateCount", 205, y - 1, 85);
    y += kStatisticsPitch;
    anagramCountLabel = AddLabel(QStringLiteral("Anzahl Anagramme:"), kLabelX, y, 190);
    anagramCount = AddValue("anagramCount", 205, y - 1, 85);
    amountLimit = AddIndicator("amountLimitIndicator", LimitPixmap());
    // Placed just right of the anagram count, whose field ends at x 290.
    amountLimit->move(295, y + 1);
    y += kStatisticsPitch;
    longestCandidateLabel = AddLabel(QStringLiteral("Größte Kandidatenlänge:"), kLabelX, y, 190);
    longestCandidate = AddValue("longestCandidate", 205, y - 1, 85);
    y += kStatisticsPitch;
    deepestDepthLabel = AddLabel(QStringLiteral("Größte erreichte Suchtiefe:"), kLabelX, y, 190);
    deepestDepth = AddValue("deepestDepth", 205, y - 1, 85);
    y += kStatisticsPitch;
    combinationsLabel = AddLabel(QStringLiteral("Untersuchte Wortkombinationen:"), kLabelX, y, 190);
    combinations = AddValue("combinations", 205, y - 1, 85);
    y += kStatisticsPitch;
    hitRateLabel = AddLabel(QStringLiteral("Trefferquote in %:"), kLabelX, y, 190);
    hitRate = AddValue("hitRate", 205, y - 1, 85);

    // Word list and categories (the input panel).
    y = kInputPanelTop + 7;
    wordCountLabel = AddLabel(QStringLiteral("Gesamtumfang Wortliste:"), kLabelX, y, 140);
    wordCount = AddValue("wordCount", 158, y - 1, 62);
    longestWordLabel = AddLabel(QStringLiteral("Größte Wortlänge:"), 232, y, 108);
    longestWord = AddValue("longestWord", 345, y - 1, 45);
    y += 20;
    AddLabel(QStringLiteral("Aktive Wortliste:"), kLabelX, y, 100);
    wordListName = AddLabel(QString(), 110, y, 265);
    wordListName->setObjectName(QStringLiteral("wordListName"));
    wordListWarning = AddIndicator("wordListWarning", WarningPixmap());
    wordListWarning->move(378, y - 2);
    y += 20;
    AddLabel(QStringLiteral("Kategorien-Konfiguration:"), kLabelX, y, 200);
    y += 16;
    // Each category toggle is 125 × 20; the three columns start 130 pixels apart.
    auto addCategory = [this](const char* name, const QString& text, int x, int top) {
        auto* indicator = new IndicatorButton(text, this);
        indicator->setObjectName(QString::fromLatin1(name));
        indicator->setGeometry(x, top, 125, 20);
        return indicator;
    };
    femaleNames = addCategory("femaleNames", QStringLiteral("Vornamen (w)"), kLabelX - 3, y);
    maleNames = addCategory("maleNames", QStringLiteral("Vornamen (m)"), kLabelX + 127, y);
    anglicisms = addCategory("anglicisms", QStringLiteral("Anglizismen"), kLabelX + 257, y);
    y += 20;
    acronyms = addCategory("acronyms", QStringLiteral("Abk./Akronyme"), kLabelX - 3, y);
    places = addCategory("places", QStringLiteral("Länder/Orte"), kLabelX + 127, y);
    allCategories = addCategory("allCategories", QStringLiteral("Alle"), kLabelX + 257, y);

    // Bottom panel: share processed, progress, status line, duration.
    m_processedLabel = AddLabel(QStringLiteral("Bearbeitet:"), 0, 0, 53);
    m_processedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    processed = AddValue("processed", 0, 0, 39);
    processed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_percentLabel = AddLabel(QStringLiteral("%"), 0, 0, 12);
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setTextVisible(false);
    // The bar shows a percentage, 0 to 100, without text.
    progress->setRange(0, 100);
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    m_durationLabel = AddLabel(QStringLiteral("Dauer:"), 0, 0, 36);
    m_durationLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    duration = AddValue("duration", 0, 0, 52);
    durationLimit = AddIndicator("durationLimitIndicator", LimitPixmap());

    // Result list.
    resultList = new ResultListView(results, this);
    resultList->setObjectName(QStringLiteral("resultList"));
}

// Labels are 15 pixels high and owned by the panel.
QLabel* MainPanel::AddLabel(const QString& text, int x, int y, int width)
{
    auto* label = new QLabel(text, this);
    label->setGeometry(x, y, width, 15);
    return label;
}

// The valueField property selects the white framed style in kStyle; values are right-aligned.
QLabel* MainPanel::AddValue(const char* name, int x, int y, int width)
{
    auto* value = new QLabel(this);
    value->setObjectName(QString::fromLatin1(name));
    value->setProperty("valueField", true);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setGeometry(x, y, width, 15);
    return value;
}

// All buttons share kButtonTop and a height of 26; only x and width vary.
QPushButton* MainPanel::AddButton(const char* name, const QString& text, int x, int width)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, kButtonTop, width, 26);
    return button;
}

// Sized to its picture; callers move it into place or, as with durationLimit, set its geometry in
// resizeEvent.
QLabel* MainPanel::AddIndicator(const char* name, const QPixmap& picture)
{
    auto* indicator = new QLabel(this);
    indicator->setObjectName(QString::fromLatin1(name));
    indicator->setPixmap(picture);
    indicator->resize(picture.size());
    return indicator;
}

void MainPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // The input panel runs from y 322 to 322 + (h − 382) = h − 60, exactly where the bottom strip
    // begins. For h = 700 it is 318 pixels high.
    m_inputPanel->setGeometry(5, kInputPanelTop, 399, h - 382);
    m_bottomPanel->setGeometry(5, h - 60, w - 10, 55);
    progress->setGeometry(185, h - 50, w - 367, 16);
    status->setGeometry(160, h - 28, w - 320, 20);
    // "100.00" and "00:00:00" must fit whatever the font: the two values take
    // the width their longest text needs, the labels stand right beside them.
    const QFontMetrics metrics = fontMetrics();
    // Each width is at least its fixed minimum, else the text width plus 10. For example, "100.00"
    // measuring 35 pixels gives 45.
    const int processedWidth = std::max(39, metrics.horizontalAdvance(QStringLiteral("100.00")) + 10);
    const int durationWidth = std::max(48, metrics.horizontalAdvance(QStringLiteral("00:00:00")) + 10);
    m_processedLabel->setGeometry(15, h - 49, 70, 15);
    processed->setGeometry(87, h - 50, processedWidth, 17);
    // The percent sign starts 3 pixels after the processed value's right edge (87 + width + 3).
    m_percentLabel->setGeometry(90 + processedWidth, h - 49, 12, 15);
    // The duration value ends at w − 46. Its 42-pixel label ends 2 pixels before the value. The
    // limit indicator starts 4 pixels after the value, at w − 42.
    duration->setGeometry(w - 46 - durationWidth, h - 50, durationWidth, 17);
    m_durationLabel->setGeometry(w - 90 - durationWidth, h - 49, 42, 15);
    durationLimit->setGeometry(w - 42, h - 49, 12, 12);
    // The result panel spans from x 404 to w − 5 and from y 3 to h − 60, meeting the bottom strip.
    // The list sits inset 4 pixels left and 3 pixels top within it.
    m_resultPanel->setGeometry(404, 3, w - 409, h - 63);
    resultList->setGeometry(408, 6, w - 416, h - 70);
}

}  // namespace quirlbax::ui
