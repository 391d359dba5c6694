#pragma once
// The persistent settings store: one section per group, values by their
// stored names. On Linux a per-user INI file (the system-wide places are not
// writable by users); on Windows the user's part of the registry.

#include <QSettings>
#include <QString>

#include <memory>

#include "settings/SettingsStore.h"

namespace quirlbax {

class QtSettingsStore final : public SettingsStore {
public:
    // The user's own store: the INI file named by $QUIRLBAX_SETTINGS when set
    // (tests, portable use), else the platform's place for it.
    QtSettingsStore();
    // An INI file at iniPath.
    explicit QtSettingsStore(const QString& iniPath);

    void WriteNumber(std::string_view section, std::string_view name, std::int32_t value) override;
    void WriteText(std::string_view section, std::string_view name, std::string_view value) override;
    int DeleteValue(std::string_view section, std::string_view name) override;

    // Writes pending changes out now (they are written at the latest when the store goes).
    void Flush();
    QString Location() const { return m_settings->fileName(); }

protected:
    std::optional<std::int32_t> LoadNumber(std::string_view section, std::string_view name) override;
    std::optional<std::string> LoadText(std::string_view section, std::string_view name) override;

private:
    bool GeneralAtTop(std::string_view section) const;
    QString Key(std::string_view section, std::string_view name) const;
    QVariant Value(std::string_view section, std::string_view name) const;
    void RemoveOldGeneralKey(std::string_view section, std::string_view name);

    std::unique_ptr<QSettings> m_settings;
};

}  // namespace quirlbax
