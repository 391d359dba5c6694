/*
 * Builds a frameless info dialog that shows a banner picture, the program and word list versions,
 * contact links, the credits and an OK button. The constructor lays everything out in one vertical
 * layout, with the version and contact rows in a grid beneath the banner. The dialog keeps no
 * state of its own. Every link label is made by MakeLink from one entry of a Link table.
 */
#include "ui/AboutDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "ui/HyperlinkLabel.h"
#include "ui/Pictures.h"

namespace quirlbax::ui {

namespace {

// The border stands in for the window frame, which the frameless flag removes.
const char* kStyle =
    "QDialog { background: white; border: 1px solid rgb(160,160,160); }"
    "QLabel, QGroupBox, QLineEdit { background: white; }"
    "QLineEdit { border: 1px solid rgb(200,200,200); }";

// label is the caption shown beside a link; text is what the link displays; target is where it
// leads.
struct Link {
    const char* label;
    const char* text;
    const char* target;
};

const Link kContactLinks[] = {
    {"Mail:", "info@quirlbax.example.org", "mailto:info@quirlbax.example.org"},
    {"Web:", "https://quirlbax.example.org", "https://quirlbax.example.org"},
};

const char* kCredits =
    "Qt 6 - Fenster und Bedienelemente (LGPL-3.0)\n"
    "Boost.Regex - Suchmuster (Boost Software License 1.0)\n"
    "libcurl - Wortlisten-Update (curl-Lizenz)\n"
    "Wortschatz: igerman98 von Björn Jacke, Debian-Paket wngerman (GPL)\n"
    "Orts- und Ländernamen: GeoNames (CC BY 4.0) und weitere Listen,\n"
    "    siehe data/SOURCES.md der Quelltexte";

// These links have no caption, and the credits loop never reads label.
const Link kCreditLinks[] = {
    {nullptr, "https://www.qt.io", "https://www.qt.io"},
    {nullptr, "https://www.boost.org", "https://www.boost.org"},
};

HyperlinkLabel* MakeLink(const Link& link, QWidget* parent)
{
    auto* label = new HyperlinkLabel(QString::fromUtf8(link.text), QString::fromUtf8(link.target), parent);
    // Each link gets an object name built from its target, so two links never share a name.
    label->setObjectName(QStringLiteral("link:") + QString::fromUtf8(link.target));
    return label;
}

}  // namespace

AboutDialog::AboutDialog(const QString& wordListVersion, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(QStringLiteral("Info über Quirlbax"));
    setStyleSheet(QString::fromLatin1(kStyle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);

    // The picture resources are loaded before the SVG widget reads its resource path.
    LoadPictureResources();
    auto* banner = new QSvgWidget(QStringLiteral(":/pictures/splash.svg"), this);
    banner->setFixedSize(390, 225);
    layout->addWidget(banner, 0, Qt::AlignHCenter);

    auto* facts = new QGridLayout;
    // The program version spans both grid columns; QUIRLBAX_VERSION must expand to a string
    // literal for QStringLiteral.
    facts->addWidget(new QLabel(QStringLiteral("Programmversion: %1").arg(QStringLiteral(QUIRLBAX_VERSION)), this),
                     0, 0, 1, 2);
    facts->addWidget(new QLabel(QStringLiteral("Wortlistenversion:"), this), 1, 0);
    auto* version = new QLineEdit(wordListVersion, this);
    version->setObjectName(QStringLiteral("wordListVersion"));
    // A read-only line edit lets the version be selected and copied but not changed.
    version->setReadOnly(true);
    facts->addWidget(version, 1, 1);
    // Contact rows follow the two version rows, with the caption in column 0 and the link in
    // column 1, so the two contacts fill rows 2 and 3.
    int row = 2;
    for (const Link& link : kContactLinks) {
        facts->addWidget(new QLabel(QString::fromUtf8(link.label), this), row, 0);
        facts->addWidget(MakeLink(link, this), row++, 1);
    }
    layout->addLayout(facts);

    auto* credits = new QGroupBox(QStringLiteral("Verwendete Hilfsmittel anderer Autoren"), this);
    auto* creditLayout = new QVBoxLayout(credits);
    creditLayout->addWidget(new QLabel(QString::fromUtf8(kCredits), credits));
    for (const Link& link : kCreditLinks)
        creditLayout->addWidget(MakeLink(link, credits));
    layout->addWidget(credits);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // OK has the focus and is the default button, so Enter confirms straight away.
    ok->setFocus();
}

}  // namespace quirlbax::ui
