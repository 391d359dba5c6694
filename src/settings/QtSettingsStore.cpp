#include "settings/QtSettingsStore.h"

#include <limits>

namespace quirlbax {

namespace {

QString Key(std::string_view section, std::string_view name)
{
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + u'/' +
           QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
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

void QtSettingsStore::WriteNumber(std::string_view section, std::string_view name, std::int32_t value)
{
    m_settings->setValue(Key(section, name), value);
}

void QtSettingsStore::WriteText(std::string_view section, std::string_view name, std::string_view value)
{
    m_settings->setValue(Key(section, name), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

int QtSettingsStore::DeleteValue(std::string_view section, std::string_view name)
{
    if (m_settings->status() == QSettings::AccessError)
        return -1;
    m_settings->remove(Key(section, name));
    return 0;
}

void QtSettingsStore::Flush()
{
    m_settings->sync();
}

std::optional<std::int32_t> QtSettingsStore::LoadNumber(std::string_view section, std::string_view name)
{
    const QVariant value = m_settings->value(Key(section, name));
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
    const QVariant value = m_settings->value(Key(section, name));
    if (!value.isValid())
        return std::nullopt;
    // An INI text with unquoted commas (edited by hand) reads back as a list.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(u',').toStdString();
    return value.toString().toStdString();
}

}  // namespace quirlbax
