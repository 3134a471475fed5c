#pragma once
// The kit's settings files: a small read-only INI reader (no escapes, no lists, case-sensitive
// keys) and the values the components take from it. Nothing is built in: a missing value
// fails naming its section and key.

#include <QMap>
#include <QString>

#include <optional>

namespace talvo::fiscalkit {

class IniFile {
public:
    // Throws KitError when the file cannot be read.
    static IniFile read(const QString& path);
    QString path() const { return m_path; }
    std::optional<QString> value(const QString& section, const QString& key) const;
    // Throws KitError naming the file, section and key when missing or empty.
    QString required(const QString& section, const QString& key) const;
    int requiredInt(const QString& section, const QString& key, int min, int max) const;
    // A folder or file named by the key, resolved against the file's own folder.
    QString requiredPath(const QString& section, const QString& key) const;

private:
    QString m_path;
    QMap<QString, QMap<QString, QString>> m_sections;
};

struct KitConnection {
    QString caBundle;            // CA certificates the authority's TLS is checked against
    int connectTimeoutMs = 0;
    int replyTimeoutMs = 0;
    int maxReplyBytes = 0;
};

} // namespace talvo::fiscalkit
