#include "settings/QtSettingsStore.h"

#include <limits>

namespace quirlbax {

namespace {

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString GroupKey(std::string_view section, std::string_view name)
{
    return FromView(section) + u'/' + FromView(name);
}

std::unique_ptr<QSettings> OpenUserStore()
{
    const QByteArray overridden = qgetenv("QUIRLBAX_SETTINGS");
    if (!overridden.isEmpty())
        return std::make_unique<QSettings>(QString::fromLocal8Bit(overridden), QSettings::IniFormat);
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Quirlbax"),
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quirlbax"),
                                       QStringLiteral("Quirlbax"));
#endif
}

}  // namespace

QtSettingsStore::QtSettingsStore() : m_settings(OpenUserStore()) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

// In an INI file QSettings calls the keys outside any group [General] and
// writes a group named General as [%General]. So the section General lives
// outside any group there: the file shows [General], as a user writing it
// by hand expects. The registry has no such rule.
bool QtSettingsStore::GeneralAtTop(std::string_view section) const
{
    return section == "General" && m_settings->format() == QSettings::IniFormat;
}

QString QtSettingsStore::Key(std::string_view section, std::string_view name) const
{
    return GeneralAtTop(section) ? FromView(name) : GroupKey(section, name);
}

QVariant QtSettingsStore::Value(std::string_view section, std::string_view name) const
{
    const QVariant value = m_settings->value(Key(section, name));
    // A file written before kept the section as [%General].
    if (!value.isValid() && GeneralAtTop(section))
        return m_settings->value(GroupKey(section, name));
    return value;
}

void QtSettingsStore::RemoveOldGeneralKey(std::string_view section, std::string_view name)
{
    if (GeneralAtTop(section))
        m_settings->remove(GroupKey(section, name));
}

void QtSettingsStore::WriteNumber(std::string_view section, std::string_view name, std::int32_t value)
{
    m_settings->setValue(Key(section, name), value);
    RemoveOldGeneralKey(section, name);
}

void QtSettingsStore::WriteText(std::string_view section, std::string_view name, std::string_view value)
{
    m_settings->setValue(Key(section, name), FromView(value));
    RemoveOldGeneralKey(section, name);
}

int QtSettingsStore::DeleteValue(std::string_view section, std::string_view name)
{
    if (m_settings->status() == QSettings::AccessError)
        return -1;
    m_settings->remove(Key(section, name));
    RemoveOldGeneralKey(section, name);
    return 0;
}

void QtSettingsStore::Flush()
{
    m_settings->sync();
}

std::optional<std::int32_t> QtSettingsStore::LoadNumber(std::string_view section, std::string_view name)
{
    const QVariant value = Value(section, name);
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    const qlonglong number = value.toString().trimmed().toLongLong(&ok);
    if (!ok || number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

std::optional<std::string> QtSettingsStore::LoadText(std::string_view section, std::string_view name)
{
    const QVariant value = Value(section, name);
    if (!value.isValid())
        return std::nullopt;
    // An INI text with unquoted commas (edited by hand) reads back as a list.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(u',').toStdString();
    return value.toString().toStdString();
}

}  // namespace quirlbax
