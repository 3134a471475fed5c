#include "platform/fiscalkit/KitSettings.h"

#include "platform/fiscalkit/KitError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvo::fiscalkit {

namespace {
constexpr qint64 MaxIniBytes = 1024 * 1024;
}

IniFile IniFile::read(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw KitError(QStringLiteral("Arquivo de configuração não encontrado: %1").arg(path));
    if (file.size() > MaxIniBytes || !file.open(QIODevice::ReadOnly))
        throw KitError(QStringLiteral("Não foi possível ler o arquivo de configuração %1.").arg(path));
    IniFile ini;
    ini.m_path = QFileInfo(path).absoluteFilePath();
    QString section;
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);  // files saved by Windows editors
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        ini.m_sections[section].insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return ini;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    auto s = m_sections.constFind(section);
    if (s == m_sections.constEnd())
        return std::nullopt;
    auto v = s->constFind(key);
    if (v == s->constEnd())
        return std::nullopt;
    return *v;
}

QString IniFile::required(const QString& section, const QString& key) const
{
    const std::optional<QString> v = value(section, key);
    if (!v || v->isEmpty())
        throw KitError(QStringLiteral("Configuração incompleta: falta [%1] %2 em %3.").arg(section, key, m_path));
    return *v;
}

int IniFile::requiredInt(const QString& section, const QString& key, int min, int max) const
{
    const QString text = required(section, key);
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < min || v > max)
        throw KitError(QStringLiteral("Configuração inválida: [%1] %2=%3 em %4 (de %5 a %6).")
                           .arg(section, key, text, m_path)
                           .arg(min)
                           .arg(max));
    return v;
}

QString IniFile::requiredPath(const QString& section, const QString& key) const
{
    const QString text = required(section, key);
    return QDir::cleanPath(QFileInfo(m_path).absoluteDir().absoluteFilePath(text));
}

} // namespace talvo::fiscalkit
