/*
 * Loads and saves the Settings fields in an INI file through QSettings, with one key per field.
 * load starts from a default Settings and takes a stored value only when it parses and lies in
 * range. save writes every field and then syncs.
 */
#include "shell/settings_store.h"

#include <QSettings>
#include <memory>

#include "link/serial_port.h"

namespace tarvo::shell {

namespace {

// An empty name means the application's per-user INI file; any other name is used as the file's
// path.
std::unique_ptr<QSettings> open(const QString& file) {
    if (file.isEmpty()) {
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           QStringLiteral("tarvo-cps"),
                                           QStringLiteral("tarvo-cps"));
    }
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

}  // namespace

SettingsStore::SettingsStore(QString file) : file_(std::move(file)) {}

Settings SettingsStore::load() const {
    const auto s = open(file_);
    const Settings defaults;
    Settings out;
    bool ok = false;
    const int slot = s->value(QStringLiteral("port/slot")).toInt(&ok);
    // A non-number or a slot outside 1..kPortSlots leaves portSlot at its default.
    if (ok && slot >= 1 && slot <= link::kPortSlots) out.portSlot = slot;
    // Only the exact texts "true" and "false" count; "1", "yes" or a missing key give the
    // fallback.
    const auto flag = [&s](const char* key, bool fallback) {
        const QString v = s->value(QString::fromLatin1(key)).toString();
        if (v == QLatin1String("true")) return true;
        if (v == QLatin1String("false")) return false;
        return fallback;
    };
    out.backupReads = flag("backups/reads", defaults.backupReads);
    out.backupBeforeWrite = flag("backups/beforeWrite", defaults.backupBeforeWrite);
    out.verifyEditorWrites = flag("verify/editorWrites", defaults.verifyEditorWrites);
    out.verifyWholeWrite = flag("verify/wholeWrite", defaults.verifyWholeWrite);
    const int age = s->value(QStringLiteral("backups/ageDays")).toInt(&ok);
    // For example, 0, 40000 or "abc" give the default, while 30 is kept.
    out.backupAgeDays = ok && age >= 1 && age <= 36500 ? age : defaults.backupAgeDays;
    out.lastFolder = s->value(QStringLiteral("files/lastFolder")).toString().toStdString();
    out.backupFolder = s->value(QStringLiteral("backups/folder")).toString().toStdString();
    return out;
}

void SettingsStore::save(const Settings& settings) const {
    const auto s = open(file_);
    // Without a slot the key is removed, so the next load falls back to the default.
    if (settings.portSlot) {
        s->setValue(QStringLiteral("port/slot"), *settings.portSlot);
    } else {
        s->remove(QStringLiteral("port/slot"));
    }
    s->setValue(QStringLiteral("backups/reads"), settings.backupReads);
    s->setValue(QStringLiteral("backups/beforeWrite"), settings.backupBeforeWrite);
    s->setValue(QStringLiteral("verify/editorWrites"), settings.verifyEditorWrites);
    s->setValue(QStringLiteral("verify/wholeWrite"), settings.verifyWholeWrite);
    s->setValue(QStringLiteral("backups/ageDays"), settings.backupAgeDays);
    s->setValue(QStringLiteral("files/lastFolder"), QString::fromStdString(settings.lastFolder));
    s->setValue(QStringLiteral("backups/folder"), QString::fromStdString(settings.backupFolder));
    s->sync();
}

}  // namespace tarvo::shell
