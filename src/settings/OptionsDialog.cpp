/*
 * Builds the options sheet: a tab widget of four pages, each created the first time its tab is
 * shown, with OK, Cancel and Apply below. Every page holds references to the dialog's shared
 * OptionValues and SettingsStore. Its constructor reads its section from the store into those
 * options, fills its controls and reports user changes through a callback that enables Apply.
 * Apply and OK call Confirm on each page built so far, which copies the controls back into the
 * options and writes the section. Cancel only asks the word list page to undo, because its radio
 * buttons and file choice write into the options at once; the reset button on the standards page
 * clears the store and closes the sheet with its own result code.
 */
#include "settings/OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <chrono>

#include "settings/OptionValues.h"
#include "ui/FileDialog.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "wordlist/WordStore.h"

namespace quirlbax::ui {

namespace {

using Milliseconds = std::chrono::milliseconds;
// How a number field moves: from its value by steps arrow presses, the arrow
// held for the given time.
using StepRule = std::function<int(int value, int steps, Milliseconds held)>;

// A read-only number that only its arrows (or the arrow keys) change, by its
// own rule. It knows how long the arrow has been held.
class StepSpinBox final : public QSpinBox {
public:
    // The line edit is read-only, so typing cannot change the number; only stepBy, reached through
    // the arrows, the arrow keys or the wheel, sets it.
    StepSpinBox(const char* name, int minimum, int maximum, StepRule rule, QWidget* parent)
        : QSpinBox(parent), m_rule(std::move(rule))
    {
        setObjectName(QString::fromLatin1(name));
        setRange(minimum, maximum);
        setAlignment(Qt::AlignRight);
        lineEdit()->setReadOnly(true);
        setFixedWidth(70);
    }

    void stepBy(int steps) override
    {
        // An invalid timer means no press is held, e.g. a wheel step, and the rule then gets 0 ms.
        const Milliseconds held(m_held.isValid() ? m_held.elapsed() : 0);
        // setValue clamps the rule's result to the range set in the constructor, so a rule may
        // overshoot.
        setValue(m_rule(value(), steps, held));
        selectAll();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The timer runs from the press until release, so a rule can grow its steps while an arrow
        // button repeats.
        m_held.start();
        QSpinBox::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QSpinBox::mouseReleaseEvent(event);
        m_held.invalidate();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Auto-repeated key presses keep the timer running from the first press, so held time
        // grows while the key stays down.
        if (!event->isAutoRepeat())
            m_held.start();
        QSpinBox::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        // Only the real release stops the timer; auto-repeat sends release events between repeats
        // too.
        if (!event->isAutoRepeat())
            m_held.invalidate();
        QSpinBox::keyReleaseEvent(event);
    }

private:
    StepRule m_rule;
    // Valid only while a mouse button or a non-repeated key is down; stepBy reads its elapsed
    // time.
    QElapsedTimer m_held;
};

StepRule PlainSteps(int minimum, int maximum)
{
    // One unit per step, clamped: value 26, maximum 26, one step up stays 26; held time is
    // ignored.
    return [minimum, maximum](int value, int steps, Milliseconds) { return std::clamp(value + steps, minimum, maximum); };
}

QCheckBox* AddCheck(QWidget* parent, const char* name, const char* text)
{
    auto* check = new QCheckBox(FromUtf8(text), parent);
    check->setObjectName(QString::fromLatin1(name));
    return check;
}

QLabel* AddLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(FromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text, so label texts are never read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* AddPicture(QWidget* parent, const QPixmap& pixmap)
{
    auto* picture = new QLabel(parent);
    picture->setPixmap(pixmap);
    picture->setAlignment(Qt::AlignTop);
    return picture;
}

QGroupBox* AddGroup(QVBoxLayout* page, const char* title)
{
    // Made without a parent; adding it to the page layout gives it one.
    auto* group = new QGroupBox(FromUtf8(title));
    page->addWidget(group);
    return group;
}

}  // namespace

// One page of the sheet. It is made when first shown and then reads its
// section; markModified enables Apply.
class OptionsPage : public QWidget {
public:
    // The references must outlive the page; the dialog passes its own members.
    OptionsPage(OptionValues& options, SettingsStore& settings, std::function<void()> markModified)
        : m_options(options), m_settings(settings), m_markModified(std::move(markModified))
    {
    }
    // OK and Apply: take the controls into the option values and write the section.
    virtual void Confirm() = 0;
    // By default Cancel and Activated do nothing; only pages that change state outside Confirm or
    // need refreshing override them.
    virtual void Cancel() {}
    virtual void Activated() {}

protected:
    void MarkModified() { m_markModified(); }
    // clicked fires only on user activation, not on setChecked, so filling a check box never
    // enables Apply.
    void WatchChanges(QCheckBox* check) { connect(check, &QCheckBox::clicked, this, [this] { MarkModified(); }); }
    // valueChanged also fires on setValue, so pages set their numbers before calling this.
    void WatchChanges(QSpinBox* spin) { connect(spin, &QSpinBox::valueChanged, this, [this] { MarkModified(); }); }

    OptionValues& m_options;
    SettingsStore& m_settings;

private:
    std::function<void()> m_markModified;
};

namespace {

// "Allgemein": seven switches in their groups, and the help text that shows
// whether tooltips are on.
class GeneralPage final : public OptionsPage {
public:
    GeneralPage(OptionValues& options, SettingsStore& settings, std::function<void()> markModified)
        : OptionsPage(options, settings, std::move(markModified))
    {
        setObjectName(QStringLiteral("generalPage"));
        // Reads the stored General values before any check box is filled from them.
        LoadGeneralSettings(m_settings, m_options);
        auto* page = new QVBoxLayout(this);
        QGroupBox* group = nullptr;
        QVBoxLayout* groupLayout = nullptr;
        // A new group box starts whenever the title changes, so entries of one group must be
        // adjacent in kSwitches, e.g. the two Darstellung switches share one box.
        for (const Switch& entry : kSwitches) {
            if (!group || group->title() != FromUtf8(entry.group)) {
                group = AddGroup(page, entry.group);
                groupLayout = new QVBoxLayout(group);
            }
            QCheckBox* check = AddCheck(group, entry.name, entry.label);
            // Only a stored 1 shows as checked; any other number shows unchecked and is saved back
            // as 0.
            check->setChecked(m_options.*entry.value == 1);
            groupLayout->addWidget(check);
            WatchChanges(check);
            m_checks.push_back(check);
        }
        // The help group ends with its picture and the text that follows the switch.
        auto* help = new QHBoxLayout;
        // group and groupLayout still belong to the last entry, the Hilfe group, so the help row
        // sits below its switch.
        help->addWidget(AddPicture(group, MessagePixmap(MessageKind::Information)));
        m_helpText = AddLabel(group, "helpText",
                              "Fahren  Sie  mit  dem  Mauszeiger  über  ein\nbestimmtes Dialogelement, um einen "
                              "kurzen\nHilfetext angezeigt zu bekommen.");
        help->addWidget(m_helpText, 1);
        groupLayout->addLayout(help);
        page->addStretch();
        // The showTips check box is last because its entry is last in kSwitches.
        QCheckBox* showTips = m_checks.back();
        connect(showTips, &QCheckBox::toggled, m_helpText, &QWidget::setEnabled);
        // toggled covers later changes; this sets the starting state.
        m_helpText->setEnabled(showTips->isChecked());
    }

    void Confirm() override
    {
        // m_checks[i] was built from kSwitches[i], so the indices pair up.
        for (std::size_t i = 0; i < m_checks.size(); ++i)
            m_options.*kSwitches[i].value = m_checks[i]->isChecked() ? 1 : 0;
        SaveGeneralSettings(m_settings, m_options);
        // General is always built, so every OK or Apply also rewrites the stored main window
        // inputs.
        ClearStoredInputs(m_settings);
    }

private:
    struct Switch {
        const char* group;
        const char* label;
        const char* name;
        std::int32_t OptionValues::*value;
    };
    // The order defines the box order and which switch is last; RankResults is not among them, so
    // this page leaves it as loaded.
    static constexpr Switch kSwitches[] = {
        {"Eingaben", "Beim Beenden speichern", "saveSettings", &OptionValues::SaveSettings},
        {"Sortierung", "Ergebnislisten alphabetisch sortieren", "sortResults", &OptionValues::SortResults},
        {"Zurücksetzen", "Button \"Zurücksetzen\" löscht Ergebnisliste", "resetAll", &OptionValues::ResetAll},
        {"Export", "Zeilennummern exportieren", "exportNumbers", &OptionValues::ExportNumbers},
        {"Darstellung", "Fenster beim Programmstart maximiert anzeigen", "maximize", &OptionValues::Maximize},
        {"Darstellung", "Fenstergröße und -position beim Beenden speichern", "storePosition",
         &OptionValues::StorePosition},
        {"Hilfe", "Kurzhilfe aktivieren", "showTips", &OptionValues::ShowTips},
    };
    std::vector<QCheckBox*> m_checks;
    // Enabled only while the showTips box is checked.
    QLabel* m_helpText;
};

// "Generierung": the search switches and the two limits with their numbers.
class GenerationPage final : public OptionsPage {
public:
    GenerationPage(OptionValues& options, SettingsStore& settings, std::function<void()> markModified)
        : OptionsPage(options, settings, std::move(markModified))
    {
        setObjectName(QStringLiteral("generationPage"));
        LoadGenerationSettings(m_settings, m_options);
        auto* page = new QVBoxLayout(this);

        QGroupBox* search = AddGroup(page, "Suchlauf");
        auto* searchLayout = new QVBoxLayout(search);
        m_allowDuplicates = AddCheck(search, "allowDuplicates", "Wortwiederholungen zulassen");
        m_allowNoVowels = AddCheck(search, "allowNoVowels", "Wörter ohne Vokal zulassen");
        searchLayout->addWidget(m_allowDuplicates);
        searchLayout->addWidget(m_allowNoVowels);

        QGroupBox* duration = AddGroup(page, "Suchdauer");
        auto* durationLayout = new QHBoxLayout(duration);
        m_useMaxDuration = AddCheck(duration, "useMaxDuration", "Dauer des Suchlaufs begrenzen auf");
        // The duration rule ignores how long the arrow is held; the amount rule receives it.
        m_maxDuration = new StepSpinBox("maxDuration", kMinDuration, kMaxDuration,
                                        [](int value, int steps, Milliseconds) { return StepDuration(value, steps); },
                                        duration);
        durationLayout->addWidget(m_useMaxDuration);
        durationLayout->addWidget(m_maxDuration);
        durationLayout->addWidget(AddLabel(duration, "durationUnit", "Min."));
        durationLayout->addStretch();

        QGroupBox* amount = AddGroup(page, "Ergebnismenge");
        auto* amountLayout = new QHBoxLayout(amount);
        m_useMaxAmount = AddCheck(amount, "useMaxAmount", "Höchstens");
        m_maxAmount = new StepSpinBox("maxAmount", kMinAmount, kMaxAmount, StepAmount, amount);
        amountLayout->addWidget(m_useMaxAmount);
        amountLayout->addWidget(m_maxAmount);
        amountLayout->addWidget(AddLabel(amount, "amountUnit", "Anagramme generieren"));
        amountLayout->addStretch();

        QGroupBox* lengths = AddGroup(page, "Wortlängenbegrenzung");
        auto* lengthsLayout = new QVBoxLayout(lengths);
        m_dynamicLimits = AddCheck(lengths, "dynamicLimits",
                                   "Minimale und maximale  Wortlänge dynamisch  auf\n"
                                   "Länge der Startzeichenfolge sowie Suchtiefe abstimmen");
        lengthsLayout->addWidget(m_dynamicLimits);
        page->addStretch();

        // Values are filled before the change watchers are connected, so setValue does not enable
        // Apply.
        m_allowDuplicates->setChecked(m_options.AllowDuplicates == 1);
        m_allowNoVowels->setChecked(m_options.AllowNoVowels == 1);
        m_useMaxDuration->setChecked(m_options.UseMaxDuration == 1);
        m_maxDuration->setValue(m_options.MaxDuration);
        m_useMaxAmount->setChecked(m_options.UseMaxAmount == 1);
        m_maxAmount->setValue(m_options.MaxAmount);
        m_dynamicLimits->setChecked(m_options.DynamicLimits == 1);
        // Numbers are enabled only while their limit switch is on.
        ApplyEnabling();

        for (QCheckBox* check : {m_allowDuplicates, m_allowNoVowels, m_useMaxDuration, m_useMaxAmount, m_dynamicLimits})
            WatchChanges(check);
        WatchChanges(m_maxDuration);
        WatchChanges(m_maxAmount);
        // Connected after WatchChanges, so a click first marks the page modified and then updates
        // enabling and focus.
        connect(m_useMaxDuration, &QCheckBox::clicked, this, [this](bool on) { LimitClicked(on, m_maxDuration); });
        connect(m_useMaxAmount, &QCheckBox::clicked, this, [this](bool on) { LimitClicked(on, m_maxAmount); });
    }

    // Reapplies the number enabling each time the tab is shown again.
    void Activated() override { ApplyEnabling(); }

    void Confirm() override
    {
        m_options.AllowDuplicates = m_allowDuplicates->isChecked() ? 1 : 0;
        m_options.AllowNoVowels = m_allowNoVowels->isChecked() ? 1 : 0;
        m_options.UseMaxDuration = m_useMaxDuration->isChecked() ? 1 : 0;
        m_options.MaxDuration = m_maxDuration->value();
        m_options.UseMaxAmount = m_useMaxAmount->isChecked() ? 1 : 0;
        m_options.MaxAmount = m_maxAmount->value();
        m_options.DynamicLimits = m_dynamicLimits->isChecked() ? 1 : 0;
        SaveGenerationSettings(m_settings, m_options);
    }

private:
    void ApplyEnabling()
    {
        // Reads the check boxes, not the options, so it reflects unconfirmed clicks.
        m_maxDuration->setEnabled(m_useMaxDuration->isChecked());
        m_maxAmount->setEnabled(m_useMaxAmount->isChecked());
    }

    // A limit switched on takes the focus to its number, ready to be changed.
    void LimitClicked(bool on, QSpinBox* number)
    {
        ApplyEnabling();
        // Switching a limit off leaves the focus where it is.
        if (on) {
            number->setFocus();
            number->selectAll();
        }
    }

    QCheckBox* m_allowDuplicates;
    QCheckBox* m_allowNoVowels;
    QCheckBox* m_useMaxDuration;
    StepSpinBox* m_maxDuration;
    QCheckBox* m_useMaxAmount;
    StepSpinBox* m_maxAmount;
    QCheckBox* m_dynamicLimits;
};

// "Wortlisten": the standard list (with the check for a newer one) or an own
// list file. The radio buttons and "&Durchsuchen" take their value at once;
// Cancel therefore reads the section again.
class WordListsPage final : public OptionsPage {
public:
    WordListsPage(OptionValues& options, SettingsStore& settings, WordStore& words,
                  std::function<void()> markModified, std::function<void()> checkForUpdate)
        : OptionsPage(options, settings, std::move(markModified)), m_words(words)
    {
        setObjectName(QStringLiteral("wordListsPage"));
        LoadWordListSettings(m_settings, m_options);
        auto* page = new QVBoxLayout(this);
        QGroupBox* group = AddGroup(page, "Listenauswahl");
        auto* layout = new QGridLayout(group);
        // Column 0 stays empty below the radio buttons, which span all three columns, so the rows
        // placed from column 1 appear indented by 24 pixels.
        constexpr int kIndent = 24;
        layout->setColumnMinimumWidth(0, kIndent);

        m_standardList = new QRadioButton(FromUtf8("&Standard-Wortliste verwenden (empfohlen)"), group);
        m_standardList->setObjectName(QStringLiteral("standardList"));
        m_checkText = AddLabel(group, "checkText",
                               "Sie können hier überprüfen lassen, ob eine neuere\nVersion der Standard-Wortliste "
                               "verfügbar ist.\nFalls ja, können Sie diese herunterladen.");
        m_checkNow = new QPushButton(FromUtf8("Jetzt &prüfen"), group);
        m_checkNow->setObjectName(QStringLiteral("checkNow"));
        layout->addWidget(m_standardList, 0, 0, 1, 3);
        layout->addWidget(m_checkText, 1, 1, 1, 2);
        layout->addWidget(m_checkNow, 2, 1, Qt::AlignLeft);
        // An empty row 3 of at least 12 pixels separates the two choices.
        layout->setRowMinimumHeight(3, 12);

        m_ownList = new QRadioButton(FromUtf8("&Eigene Wortliste verwenden"), group);
        m_ownList->setObjectName(QStringLiteral("ownList"));
        m_path = new QLineEdit(FromUtf8(m_options.WordlistPath), group);
        m_path->setObjectName(QStringLiteral("wordlistPath"));
        m_browse = new QPushButton(FromUtf8("&Durchsuchen"), group);
        m_browse->setObjectName(QStringLiteral("browse"));
        auto* pathRow = new QHBoxLayout;
        pathRow->addWidget(m_path, 1);
        pathRow->addWidget(m_browse);
        m_rulesText = AddLabel(group, "rulesText",
                               "Beim Verwenden einer eigenen Wortliste\nsollten unbedingt folgende Regeln beachtet\n"
                               "werden:\n\n   - Text-Datei (ASCII)\n   - Worte absteigend nach Länge sortieren\n"
                               "   - Umlaute (Ä,Ö,Ü) / Sonderzeichen (z.B. ß)\n     vermeiden\n"
                               "   - nur ein Wort pro Zeile");
        auto* rulesRow = new QHBoxLayout;
        rulesRow->addWidget(AddPicture(group, WarningPixmap()));
        rulesRow->addWidget(m_rulesText, 1);
        layout->addWidget(m_ownList, 4, 0, 1, 3);
        layout->addLayout(pathRow, 5, 1, 1, 2);
        layout->addLayout(rulesRow, 6, 1, 1, 2);
        layout->setColumnStretch(2, 1);
        page->addStretch();

        m_choice = new QButtonGroup(this);
        m_choice->addButton(m_standardList, 0);
        m_choice->addButton(m_ownList, 1);
        // Button ids match UseStandardList: 0 the standard list, 1 an own list; any stored value
        // other than 1 selects the standard list.
        m_choice->button(m_options.UsesOwnList() ? 1 : 0)->setChecked(true);
        ApplyEnabling();

        // idClicked fires only for user clicks, so checking a button in code neither writes
        // options nor marks a change.
        connect(m_choice, &QButtonGroup::idClicked, this, &WordListsPage::ChoiceClicked);
        connect(m_path, &QLineEdit::textEdited, this, [this] { MarkModified(); });
        connect(m_browse, &QPushButton::clicked, this, &WordListsPage::Browse);
        connect(m_checkNow, &QPushButton::clicked, this, std::move(checkForUpdate));
    }

    void Confirm() override
    {
        // One button is always checked after construction, so checkedId is 0 or 1.
        m_options.UseStandardList = m_choice->checkedId();
        m_options.WordlistPath = ToUtf8(m_path->text());
        ConfirmWordListSettings(m_settings, m_options, m_words);
        // Shows the path as ConfirmWordListSettings left it in the options.
        m_path->setText(FromUtf8(m_options.WordlistPath));
    }

    // Needed because ChoiceClicked and Browse change the options before any confirmation.
    void Cancel() override { CancelWordListSettings(m_settings, m_options, m_words); }

private:
    void ApplyEnabling()
    {
        // Disables the controls of the choice not taken: the update check for an own list; path,
        // browse button and rules for the standard list.
        const bool own = m_choice->checkedId() == 1;
        m_checkText->setEnabled(!own);
        m_checkNow->setEnabled(!own);
        m_path->setEnabled(own);
        m_browse->setEnabled(own);
        m_rulesText->setEnabled(own);
    }

    void ChoiceClicked(int index)
    {
        // Written into the options at once, not only in Confirm.
        m_options.UseStandardList = index;
        ApplyEnabling();
        MarkModified();
        // Choosing an own list moves the focus to the path field.
        if (index == 1)
            m_path->setFocus();
    }

    // Choosing a file is not yet a change: nothing the user confirmed differs.
    void Browse()
    {
        QString chosen;
        // A cancelled file dialog leaves options and path untouched.
        if (!ChooseTextFile(this, FileDialogMode::Open, QStringLiteral("Wordlist"), chosen))
            return;
        // The chosen path goes into the options at once, like the radio choice.
        m_options.WordlistPath = ToUtf8(chosen);
        // setText does not emit textEdited, so Apply stays as it was.
        m_path->setText(chosen);
    }

    WordStore& m_words;
    QRadioButton* m_standardList;
    QRadioButton* m_ownList;
    QButtonGroup* m_choice;
    QLabel* m_checkText;
    QPushButton* m_checkNow;
    QLineEdit* m_path;
    QPushButton* m_browse;
    QLabel* m_rulesText;
};

// "Standardwerte": what the main window's reset button applies, and the way
// back to every default.
class StandardsPage final : public OptionsPage {
public:
    StandardsPage(OptionValues& options, SettingsStore& settings, std::function<void()> markModified,
                  std::function<void()> resetAll)
        : OptionsPage(options, settings, std::move(markModified))
    {
        setObjectName(QStringLiteral("standardsPage"));
        LoadStandardSettings(m_settings, m_options);
        auto* page = new QVBoxLayout(this);
        QGroupBox* standards = AddGroup(page, "Standardwerte");
        auto* numbers = new QGridLayout(standards);
        // Each number runs from 1 to its maximum in single steps: 26 for both word lengths, 32 for
        // the depth.
        const Number rows[] = {
            {"Minimale Wortlänge:", "minWordLength", 26, &OptionValues::MinWordLength},
            {"Maximale Wortlänge:", "maxWordLength", 26, &OptionValues::MaxWordLength},
            {"Maximale Suchtiefe:", "maxDepth", 32, &OptionValues::MaxDepth},
        };
        for (const Number& row : rows) {
            auto* spin = new StepSpinBox(row.name, 1, row.maximum, PlainSteps(1, row.maximum), standards);
            // Set before WatchChanges, so filling the number does not enable Apply.
            spin->setValue(m_options.*row.value);
            WatchChanges(spin);
            const int line = numbers->rowCount();
            QLabel* label = AddLabel(standards, "", row.label);
            label->setBuddy(spin);
            numbers->addWidget(label, line, 0);
            numbers->addWidget(spin, line, 1);
            // Kept to write each spin value back to its member in Confirm.
            m_numbers.push_back({spin, row.value});
        }
        numbers->setColumnStretch(2, 1);

        QGroupBox* presets = AddGroup(page, "Voreinstellungen");
        auto* presetsLayout = new QGridLayout(presets);
        presetsLayout->addWidget(AddPicture(presets, WarningPixmap()), 0, 0, 2, 1);
        QLabel* what = AddLabel(presets, "resetText",
                                "Hierdurch werden ALLE Programmeinstellungen auf interne Standardwerte zurückgesetzt.");
        QLabel* warning = AddLabel(presets, "resetWarning",
                                   "Verwenden Sie diese Möglichkeit nur, wenn Sie sich absolut sicher sind!");
        for (QLabel* label : {what, warning})
            label->setWordWrap(true);
        auto* reset = new QPushButton(FromUtf8("&Zurücksetzen"), presets);
        reset->setObjectName(QStringLiteral("resetAllSettings"));
        presetsLayout->addWidget(what, 0, 1);
        presetsLayout->addWidget(warning, 1, 1);
        presetsLayout->addWidget(reset, 2, 1, Qt::AlignLeft);
        presetsLayout->setColumnStretch(1, 1);
        page->addStretch();
        // The click runs the dialog's ResetAll, which closes the sheet.
        connect(reset, &QPushButton::clicked, this, std::move(resetAll));
    }

    void Confirm() override
    {
        for (const auto& [spin, value] : m_numbers)
            m_options.*value = spin->value();
        SaveStandardSettings(m_settings, m_options);
    }

private:
    struct Number {
        const char* label;
        const char* name;
        int maximum;
        std::int32_t OptionValues::*value;
    };
    // Member pointers per spin box, in row order.
    std::vector<std::pair<QSpinBox*, std::int32_t OptionValues::*>> m_numbers;
};

}  // namespace

OptionsDialog::OptionsDialog(OptionValues& options, SettingsStore& settings, WordStore& words, QWidget* parent)
    : QDialog(parent), m_options(options), m_settings(settings), m_words(words)
{
    setObjectName(QStringLiteral("optionsDialog"));
    setWindowTitle(QStringLiteral("Optionen"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("optionsTabs"));
    // Tab indexes follow this order, and EnsurePage and ShowPage treat them as Page values, so the
    // order must match that enum.
    for (const char* title : {"Allgemein", "Generierung", "Wortlisten", "Standardwerte"}) {
        auto* holder = new QWidget(m_tabs);
        auto* holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        m_tabs->addTab(holder, FromUtf8(title));
    }
    // Pages come into being as they are first shown; the sheet keeps one
    // size, large enough for the tallest of them.
    m_tabs->setMinimumSize(420, 520);
    layout->addWidget(m_tabs);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply,
                                         this);
    buttons->setObjectName(QStringLiteral("optionsButtons"));
    m_apply = buttons->button(QDialogButtonBox::Apply);
    m_apply->setObjectName(QStringLiteral("applyButton"));
    // Apply starts disabled and is enabled only by a page's change callback.
    m_apply->setEnabled(false);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, &OptionsDialog::Apply);

    // The General page is built at once, so it is always among the pages that Apply confirms.
    EnsurePage(General);
    connect(m_tabs, &QTabWidget::currentChanged, this, &OptionsDialog::EnsurePage);
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::ShowPage(Page page)
{
    // When the index changes, currentChanged builds the page if needed.
    m_tabs->setCurrentIndex(page);
}

void OptionsDialog::SetUpdateCheck(std::function<void(QWidget* owner)> check)
{
    // Stored for the word list page's check button; the dialog passes itself as owner.
    m_updateCheck = std::move(check);
}

void OptionsDialog::EnsurePage(int index)
{
    // A tab widget reports -1 when it has no current tab; such indexes are ignored.
    if (index < 0 || index >= PageCount)
        return;
    // A reference into m_pages, so the switch below stores the new page there.
    OptionsPage*& page = m_pages[static_cast<std::size_t>(index)];
    if (page) {
        // A page already built is only told that it is shown again.
        page->Activated();
        return;
    }
    auto modified = [this] { MarkModified(); };
    switch (index) {
    case General: page = new GeneralPage(m_options, m_settings, modified); break;
    case Generation: page = new GenerationPage(m_options, m_settings, modified); break;
    case WordLists:
        // m_updateCheck is looked up at click time, so SetUpdateCheck may come after the page is
        // built; when unset the button does nothing.
        page = new WordListsPage(m_options, m_settings, m_words, modified, [this] {
            if (m_updateCheck)
                m_updateCheck(this);
        });
        break;
    case Standards: page = new StandardsPage(m_options, m_settings, modified, [this] { ResetAll(); }); break;
    }
    // The holder's layout takes the page and makes the holder its parent, so the tab owns and
    // deletes it.
    m_tabs->widget(index)->layout()->addWidget(page);
}

void OptionsDialog::MarkModified()
{
    // Only Apply, which OK also runs, disables it again.
    m_apply->setEnabled(true);
}

void OptionsDialog::Apply()
{
    // Pages confirm in tab order; pages never shown are skipped, so their sections stay as stored.
    for (OptionsPage* page : m_pages)
        if (page)
            page->Confirm();
    m_apply->setEnabled(false);
}

void OptionsDialog::accept()
{
    // OK confirms all built pages even when Apply is disabled.
    Apply();
    QDialog::accept();
}

void OptionsDialog::reject()
{
    // Only the word list page has undo work; the others write options only from stored values or
    // in Confirm.
    if (OptionsPage* wordLists = m_pages[WordLists])
        wordLists->Cancel();
    QDialog::reject();
}

void OptionsDialog::ResetAll()
{
    ResetAllSettings(m_settings, m_options);
    // The choice is the standard list again; an own list held must not be read as one.
    m_words.ClearIfNotChosen();
    // Closes with a result distinct from accept and reject, so neither Confirm nor Cancel runs on
    // the pages afterwards.
    done(kResetAllResult);
}

}  // namespace quirlbax::ui
