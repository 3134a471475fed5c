// The fake manager's printing: every <kind>/imprime query is kept; a key can be made to fail
// or to name another address; mdfe/imprime answers as the CT-e one does. The PDF of an NF-e
// the manager holds is its DANFE, drawn by the fiscal kit from the authorised note.

#include "tests/support/fakeedoc/FakeEdocManager.h"

#include "platform/fiscalkit/Components.h"
#include "platform/fiscalkit/KitError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace talvo::test {

namespace {

FakeReply textoImpressao(const QString& corpo)
{
    return FakeReply::text(200, corpo.toStdString(), "text/plain; charset=utf-8");
}

} // namespace

QStringList FakeEdocManager::impressoes() const
{
    std::lock_guard l(m_);
    return impressoes_;
}

void FakeEdocManager::falhaImpressao(const QString& chave, const QString& resposta)
{
    std::lock_guard l(m_);
    falhasImpressao_[chave] = resposta;
}

void FakeEdocManager::enderecoImpressao(const QString& chave, const QString& endereco)
{
    std::lock_guard l(m_);
    enderecosImpressao_[chave] = endereco;
}

// Called with the lock held.
std::optional<FakeReply> FakeEdocManager::responderImpressao(const QString& op, const QString& consulta)
{
    if (!op.endsWith(QLatin1String("/imprime")))
        return std::nullopt;
    impressoes_ << op + QLatin1Char('?') + consulta;
    const QUrlQuery q(consulta);
    QString url, chave;
    for (const auto& [k, v] : q.queryItems(QUrl::FullyDecoded)) {
        if (k.compare(QLatin1String("url"), Qt::CaseInsensitive) == 0)
            url = v;
        if (k == QLatin1String("ChaveNota"))
            chave = v;
    }
    if (url == QLatin1String("1") && enderecosImpressao_.contains(chave))
        return textoImpressao(enderecosImpressao_.value(chave));
    if (url != QLatin1String("1") && falhasImpressao_.contains(chave))
        return textoImpressao(falhasImpressao_.value(chave));
    if (op == QLatin1String("mdfe/imprime")) {
        if (url == QLatin1String("1"))
            return textoImpressao(QString::fromStdString(server_.baseUrl()) + QStringLiteral("/arquivos/") + chave
                                  + QStringLiteral(".pdf"));
        return textoImpressao(QStringLiteral("OK"));
    }
    return std::nullopt;
}

// Called with the lock held.
std::optional<FakeReply> FakeEdocManager::danfe(const QString& caminho) const
{
    const QString chave = caminho.section(u'/', -1).chopped(4);
    if (chave.mid(20, 2) != QLatin1String("55") || !documentos_.contains(chave) || documentos_.value(chave).xml.isEmpty())
        return std::nullopt;
    const DocumentoManager& d = documentos_[chave];
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(chave + QStringLiteral(".pdf"));
    try {
        fiscalkit::KitNFe kit;
        kit.ExportarDanfe(QString(), processada(chave, d.protocolo.isEmpty() ? QStringLiteral("1") + chave.mid(25, 14) : d.protocolo),
                          QStringLiteral("retrato.rtm"), 1, pdf);
    } catch (const fiscalkit::KitError& e) {
        return FakeReply::text(500, e.text().toStdString(), "text/plain; charset=utf-8");
    }
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly))
        return FakeReply::text(500, "DANFE não gerado", "text/plain; charset=utf-8");
    return FakeReply::text(200, f.readAll().toStdString(), "application/pdf");
}

} // namespace talvo::test
