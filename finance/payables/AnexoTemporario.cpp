/*
 * Writes an attachment's bytes to a file under the temporary folder, inside two nested folders
 * that pass the same ownership check. GravaAnexoTemporario gets the outer folder from PastaAnexos
 * before it makes the inner one, because mkdir creates a single level at a time. File-system
 * failures leave as std::runtime_error with the path in the text.
 */
#include "finance/payables/AnexoTemporario.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace talvo::finance::payables {

namespace {

// A folder of the user's own: created 0700, or an existing one that is a real folder
// of this user and closed to others.
void pastaPropria(const QString& caminho)
{
    const QByteArray c = QFile::encodeName(caminho);
    if (::mkdir(c.constData(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error("Não foi possível criar a pasta " + caminho.toStdString());
    // lstat reads the entry itself, so a link fails S_ISDIR even when it leads to a real folder.
    // 0077 covers the group and other bits: a folder with mode 0750 is refused.
    struct stat st {};
    if (::lstat(c.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()
        || (st.st_mode & 0077) != 0)
        throw std::runtime_error("A pasta " + caminho.toStdString() + " não pertence somente ao usuário.");
}

} // namespace

QString NomeAnexoLimpo(const QString& nomeArquivo)
{
    QString nome = nomeArquivo;
    const int corte = std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\'));
    if (corte >= 0)
        nome = nome.mid(corte + 1);
    QString limpo;
    for (QChar ch : nome)
        if (ch.unicode() >= 0x20 && ch.unicode() != 0x7F)
            limpo += ch;
    // Trimmed before the test, so that " .. " also ends as "anexo".
    limpo = limpo.trimmed();
    if (limpo.isEmpty() || limpo == QLatin1String(".") || limpo == QLatin1String(".."))
        return QStringLiteral("anexo");
    return limpo;
}

QString PastaAnexos()
{
    const QString pasta = QDir::tempPath() + QStringLiteral("/talvo-anexos-") + QString::number(::getuid());
    pastaPropria(pasta);
    return pasta;
}

QString GravaAnexoTemporario(const QString& origem, qlonglong id, const QString& nomeArquivo, const QByteArray& dados)
{
    const QString pasta = PastaAnexos() + QLatin1Char('/') + origem + QLatin1Char('-') + QString::number(id);
    pastaPropria(pasta);
    const QString caminho = pasta + QLatin1Char('/') + NomeAnexoLimpo(nomeArquivo);
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size())
        throw std::runtime_error("Não foi possível gravar o arquivo " + caminho.toStdString());
    // The mode is set before commit() gives the file its final name, so the finished copy does not
    // appear there with wider permissions.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!f.commit())
        throw std::runtime_error("Não foi possível gravar o arquivo " + caminho.toStdString());
    return caminho;
}

} // namespace talvo::finance::payables
