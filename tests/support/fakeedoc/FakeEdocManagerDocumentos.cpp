// The fake manager's answers for documents already decided: the stored cancellation event
// of a key, the CT-e mail, and the record of the NFS-e XML exports.

#include "tests/support/fakeedoc/FakeEdocManager.h"

namespace talvo::test {

namespace {

QString decodificado(const std::string& s)
{
    QByteArray b = QByteArray::fromStdString(s);
    b.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
}

FakeReply respostaTexto(const QString& corpo)
{
    return FakeReply::text(200, corpo.toStdString(), "text/plain; charset=utf-8");
}

// The name=value lines of a blob body.
QMap<QString, QString> camposBlob(const std::string& corpo)
{
    QMap<QString, QString> c;
    for (const QString& l : decodificado(corpo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        c[l.section(u'=', 0, 0)] = l.section(u'=', 1);
    return c;
}

} // namespace

QList<QMap<QString, QString>> FakeEdocManager::emailsCTe() const
{
    std::lock_guard l(m_);
    return emailsCTe_;
}

QList<QMap<QString, QString>> FakeEdocManager::exportacoesNFSe() const
{
    std::lock_guard l(m_);
    return exportacoesNFSe_;
}

// Called with the lock held.
std::optional<FakeReply> FakeEdocManager::responderDocumentos(const QString& op, const QString& consulta,
                                                              const std::string& corpo)
{
    if (op == QLatin1String("cte/email")) {
        const QMap<QString, QString> c = camposBlob(corpo);
        emailsCTe_ << c;
        if (c.value(QStringLiteral("ChaveNota")).size() != 44)
            return respostaTexto(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManCTeException") + d_
                                 + QStringLiteral("Chave do CTe não informada"));
        return respostaTexto(QStringLiteral("OK,Email enviado"));
    }
    if (op == QLatin1String("nfse/exportaxml")) {
        exportacoesNFSe_ << camposBlob(corpo);
        return std::nullopt; // the address comes from the general answer
    }
    if (op == QLatin1String("nfe/consulta") && consulta.contains(QStringLiteral("Campos=xmlcancdestinatario"))) {
        // the accepted cancellation event the manager checked for the key, as the authority's
        // processed event, behind the CDATA opening the consult carries
        const QString chave = consulta.section(QStringLiteral("Filtro=chave="), 1).section(u'&', 0, 0);
        for (auto it = eventosRecebidos_.crbegin(); it != eventosRecebidos_.crend(); ++it) {
            if (it->chave != chave || it->tipo != QLatin1String("110111") || !it->falhaEsquema.isEmpty())
                continue;
            const int i = it->xml.indexOf(QStringLiteral("<evento"));
            const int f = it->xml.lastIndexOf(QStringLiteral("</evento>"));
            if (i < 0 || f < 0)
                continue;
            const QString evento = it->xml.mid(i, f + 9 - i);
            return respostaTexto(QStringLiteral("<![CDATA[<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">")
                                 + evento
                                 + QStringLiteral("<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>FAKE</verAplic>"
                                                  "<cOrgao>") + chave.left(2)
                                 + QStringLiteral("</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo>"
                                                  "<chNFe>") + chave
                                 + QStringLiteral("</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
                                                  "<nProt>135260000000001</nProt></infEvento></retEvento></procEventoNFe>]]>"));
        }
    }
    return std::nullopt;
}

} // namespace talvo::test
