#pragma once

#include <QString>

#include "core/settings.h"

namespace tarvo::shell {

// Reads and writes the application's settings with QSettings, in the user's configuration
// folder ($XDG_CONFIG_HOME/tarvo-cps/tarvo-cps.conf; `file` names another file, for tests).
// A value that is missing or out of range reads as its default.
class SettingsStore {
public:
    explicit SettingsStore(QString file = {});
    Settings load() const;
    void save(const Settings& settings) const;

private:
    QString file_;
};

}  // namespace tarvo::shell
