// The fake manager's MDF-e events and services: cancellation, closing and driver inclusion
// are built into the authority's event from the posted fields, signed and checked against
// eventoMDFe and the detail's own schema; the e-mail and the XML export are recorded.

#include "tests/support/fakeedoc/FakeEdocManager.h"

#include "platform/fiscalkit/Certificate.h"
#include "platform/fiscalkit/KitError.h"
#include "platform/fiscalkit/SchemaRoot.h"
#include "platform/fiscalkit/Signer.h"
#include "tests/support/faketax/AuthorityRules.h"

#include <QByteArray>
#include <QDateTime>

namespace talvo::test {

// Declared outside the unnamed namespace, because inside it the name would mean a separate
// function local to this file.
const fiscalkit::A1Certificate& certificadoGerenciador();

namespace {

const QString MDFeNs = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");

// Plus signs are replaced before the percent escapes are decoded, so a "%2B" in the input still
// ends as a plus.
QString decod(const QString& s)
{
    QByteArray b = s.toUtf8();
    b.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
}

// Splits before decoding, so an escaped & or = stays inside its value. Names keep their case, and
// when one is repeated the last value wins. Asking the map for a field that was not posted gives
// an empty string.
QMap<QString, QString> campos(const std::string& corpo)
{
    QMap<QString, QString> r;
    for (const QString& par : QString::fromStdString(corpo).split(u'&', Qt::SkipEmptyParts))
        r[decod(par.section(u'=', 0, 0))] = decod(par.section(u'=', 1));
    return r;
}

FakeReply resposta(const QString& corpo)
{
    return FakeReply::text(200, corpo.toStdString(), "text/plain; charset=utf-8");
}

// The ampersand has to be replaced first: done last, it would turn the "&lt;" made from "<" into
// "&amp;lt;".
QString esc(QString s)
{
    return s.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
}

// An empty result means the XML is valid; otherwise it is the validator's message.
QString falha(const QString& xml, const QString& esquema)
{
    try {
        fiscalkit::validateXml(xml.toStdString(), fiscalkit::schemaRoot() + "/mdfe/" + esquema.toStdString());
    } catch (const fiscalkit::KitError& e) {
        return e.text();
    }
    return {};
}

// The stored protocol, or "1" followed by 14 key characters from position 25. Cancellation,
// closing and driver inclusion all use this value, so they agree on one number for a key.
QString protocoloAutorizacao(const DocumentoManager& d, const QString& chave)
{
    return d.protocolo.isEmpty() ? QStringLiteral("1") + chave.mid(25, 14) : d.protocolo;
}

} // namespace

// Builds, signs and checks one event, and records it whether or not it passes. It does not touch
// the document: callers must look at falhaEsquema before changing any state. The detail must
// arrive as finished XML, with its values already escaped.
EventoManager FakeEdocManager::receberEventoMDFe(const QString& tipo, const QString& chave, const QString& dhEvento,
                                                 const QString& detalhe, const char* esquemaDetalhe)
{
    EventoManager e;
    e.tipo = tipo;
    e.chave = chave;
    // State and issuer are cut from the key, and the sequence is fixed at 1, which the "001"
    // ending the Id repeats. For a cancellation the Id is "ID110111", the key and "001". All
    // values go into one arg call, so a "%1" typed in a justification is not taken for a
    // placeholder.
    const QString xml =
        QStringLiteral("<eventoMDFe xmlns=\"%1\" versao=\"3.00\"><infEvento Id=\"ID%2%3\"><cOrgao>%4</cOrgao><tpAmb>2</tpAmb>"
                       "<CNPJ>%5</CNPJ><chMDFe>%6</chMDFe><dhEvento>%7</dhEvento><tpEvento>%2</tpEvento><nSeqEvento>1</nSeqEvento>"
                       "<detEvento versaoEvento=\"3.00\">%8</detEvento></infEvento></eventoMDFe>")
            .arg(MDFeNs, tipo, esc(chave) + QStringLiteral("001"), esc(chave.left(2)), esc(chave.mid(6, 14)), esc(chave), esc(dhEvento),
                 detalhe);
    try {
        e.xml = QString::fromStdString(fiscalkit::signXml(xml.toStdString(), certificadoGerenciador()));
        e.falhaEsquema = falha(e.xml, QStringLiteral("eventoMDFe_v3.00.xsd"));
        // detEvento is not checked by the envelope: each event has its own schema.
        const QString raiz = QString::fromLatin1(esquemaDetalhe).section(u'_', 0, 0);
        // Runs only when the envelope passed, so its message is kept. The detail loses the
        // inherited namespace when checked alone, so its root is rebuilt: for
        // "<evCancMDFe><descEvento>" the part after "<evCancMDFe" starts with ">", which closes
        // the new opening tag. The root name is the schema file name up to the underscore.
        if (e.falhaEsquema.isEmpty())
            e.falhaEsquema = falha(QStringLiteral("<%1 xmlns=\"%2\"").arg(raiz, MDFeNs)
                                       + detalhe.section(QStringLiteral("<") + raiz, 1),
                                   QString::fromLatin1(esquemaDetalhe));
    } catch (const fiscalkit::KitError& erro) {
        // A signing error is reported like a schema failure, so callers have a single field to
        // test.
        e.falhaEsquema = erro.text();
    }
    eventosMDFe_ << e;
    return e;
}

// Posted fields are recorded before any check, so refused requests are visible to the test as
// well. Only accepted cancellations and closings change the document. Operations not handled here
// return an empty optional.
std::optional<FakeReply> FakeEdocManager::responderMDFeEventos(const QString& op, const QString& consulta, const FakeRequest& r)
{
    // Starts with the separator because the first position is the event's protocol, which a
    // refused event does not have.
    const QString rejeicao = d_ + QStringLiteral("215") + d_ + QStringLiteral("Rejeição: Falha no schema XML");
    if (op == QLatin1String("mdfe/cancela")) {
        const QMap<QString, QString> f = campos(r.body);
        cancelamentosMDFe_ << f;
        const QString chave = f.value(QStringLiteral("ChaveNota"));
        // Only an authorised manifest can be cancelled, so a second cancellation, or one after
        // closing, gets 217 and produces no event.
        if (!documentos_.contains(chave) || documentos_.value(chave).situacao != QLatin1String("AUTORIZADA"))
            return resposta(d_ + QStringLiteral("217") + d_ + QStringLiteral("Rejeição: MDF-e não consta na base de dados da SEFAZ"));
        // The reference stays valid across the next call, because receberEventoMDFe adds to the
        // event list and leaves documentos_ alone.
        DocumentoManager& d = documentos_[chave];
        // The protocol in the event comes from the document; one posted with the request is not
        // compared.
        const EventoManager e = receberEventoMDFe(
            QStringLiteral("110111"), chave, f.value(QStringLiteral("DHEvento")),
            QStringLiteral("<evCancMDFe><descEvento>Cancelamento</descEvento><nProt>") + esc(protocoloAutorizacao(d, chave))
                + QStringLiteral("</nProt><xJust>") + esc(f.value(QStringLiteral("Justificativa"))) + QStringLiteral("</xJust></evCancMDFe>"),
            "evCancMDFe_v3.00.xsd");
        if (!e.falhaEsquema.isEmpty())
            return resposta(rejeicao);
        // Changed only after both schemas passed, so a refused cancellation leaves the manifest
        // authorised.
        d.situacao = QStringLiteral("CANCELADA");
        d.cstat = QStringLiteral("101");
        d.motivo = QStringLiteral("Cancelamento de MDF-e homologado");
        // The event's protocol is "9" and 14 key characters, so a test can work it out from the
        // key alone.
        return resposta(QStringLiteral("9") + chave.mid(25, 14) + d_ + QStringLiteral("135") + d_
                        + QStringLiteral("Evento registrado e vinculado a MDF-e"));
    }
    if (op == QLatin1String("mdfe/encerra")) {
        const QMap<QString, QString> f = campos(r.body);
        encerramentosMDFe_ << f;
        const QString chave = f.value(QStringLiteral("ChaveNota"));
        if (!documentos_.contains(chave) || documentos_.value(chave).situacao != QLatin1String("AUTORIZADA"))
            return resposta(d_ + QStringLiteral("217") + d_ + QStringLiteral("Rejeição: MDF-e não consta na base de dados da SEFAZ"));
        // The closing names the manifest's authorisation, as the authority holds it.
        if (f.value(QStringLiteral("NumProtocolo")).trimmed() != protocoloAutorizacao(documentos_.value(chave), chave))
            return resposta(d_ + QStringLiteral("222") + d_
                            + QStringLiteral("Rejeição: Protocolo de Autorização de Uso difere do cadastrado"));
        const EventoManager e = receberEventoMDFe(
            QStringLiteral("110112"), chave, f.value(QStringLiteral("DHEvento")),
            QStringLiteral("<evEncMDFe><descEvento>Encerramento</descEvento><nProt>") + esc(f.value(QStringLiteral("NumProtocolo")))
                + QStringLiteral("</nProt><dtEnc>") + esc(f.value(QStringLiteral("DataEncerramento"))) + QStringLiteral("</dtEnc><cUF>")
                + esc(f.value(QStringLiteral("CodUfEncerramento"))) + QStringLiteral("</cUF><cMun>")
                + esc(f.value(QStringLiteral("CodMunicipioEncerramento"))) + QStringLiteral("</cMun></evEncMDFe>"),
            "evEncMDFe_v3.00.xsd");
        if (!e.falhaEsquema.isEmpty())
            return resposta(rejeicao);
        // From here the manifest is no longer authorised, so a later cancellation, closing or
        // driver inclusion is refused.
        DocumentoManager& d = documentos_[chave];
        d.situacao = QStringLiteral("ENCERRADA");
        d.cstat = QStringLiteral("132");
        d.motivo = QStringLiteral("Encerramento de MDF-e homologado");
        // The first 19 characters are the date and time without the zone, so a trailing "-03:00"
        // is dropped and the clock time kept unconverted. Text that does not parse leaves the
        // stored date empty.
        const QDateTime quando = QDateTime::fromString(f.value(QStringLiteral("DHEvento")).left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        // Keeps the same protocol that the reply below returns, so encerramentoMDFe can be
        // compared with what the client received.
        encerramentosMDFeChave_[chave] = {quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                                          QStringLiteral("8") + chave.mid(25, 14)};
        return resposta(QStringLiteral("8") + chave.mid(25, 14) + d_ + QStringLiteral("135") + d_
                        + QStringLiteral("Evento registrado e vinculado a MDF-e"));
    }
    if (op == QLatin1String("mdfe/inccond")) {
        const QMap<QString, QString> f = campos(r.body);
        condutoresMDFe_ << f;
        // The body is also kept undecoded, so a test can check the encoding that the map no longer
        // shows.
        corposCondutoresMDFe_ << QString::fromStdString(r.body);
        const QString chave = f.value(QStringLiteral("ChaveNota"));
        // Missing data is told apart from an unknown manifest. A protocol of blanks passes here
        // and is refused by the comparison further down. Refusals of this operation use the
        // EXCEPTION form, not the status form of the two above.
        if (chave.size() != 44 || f.value(QStringLiteral("NumProtocolo")).isEmpty())
            return resposta(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManMDFeException") + d_
                            + QStringLiteral("Chave ou protocolo do MDFe não informado"));
        // Only a manifest the authority authorised, under its own protocol, takes a driver.
        if (!documentos_.contains(chave) || documentos_.value(chave).situacao != QLatin1String("AUTORIZADA"))
            return resposta(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManMDFeException") + d_
                            + QStringLiteral("Rejeição: MDF-e não consta na base de dados da SEFAZ"));
        if (f.value(QStringLiteral("NumProtocolo")).trimmed() != protocoloAutorizacao(documentos_.value(chave), chave))
            return resposta(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManMDFeException") + d_
                            + QStringLiteral("Rejeição: Protocolo de Autorização de Uso difere do cadastrado"));
        // The event is recorded before the CPF digits are checked, so a driver refused for them
        // still leaves an event with an empty falhaEsquema.
        const EventoManager e = receberEventoMDFe(
            QStringLiteral("110114"), chave, f.value(QStringLiteral("DHEvento")),
            QStringLiteral("<evIncCondutorMDFe><descEvento>Inclusao Condutor</descEvento><condutor><xNome>")
                + esc(f.value(QStringLiteral("NomeCondutor"))) + QStringLiteral("</xNome><CPF>") + esc(f.value(QStringLiteral("CPFCondutor")))
                + QStringLiteral("</CPF></condutor></evIncCondutorMDFe>"),
            "evIncCondutorMDFe_v3.00.xsd");
        // The driver is added only when the event is accepted: a refusal is an error reply.
        if (!e.falhaEsquema.isEmpty())
            return resposta(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManMDFeException") + d_
                            + QStringLiteral("Rejeição: Falha no schema XML"));
        // Past the schema, the authority refuses a driver whose CPF digits are wrong.
        if (!talvo::test::validCpf(f.value(QStringLiteral("CPFCondutor")).toStdString()))
            return resposta(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManMDFeException") + d_
                            + QStringLiteral("Rejeição: CPF do condutor inválido"));
        // The manifest stays authorised, so more drivers can be added and it can still be closed
        // or cancelled.
        return resposta(QStringLiteral("OK") + d_ + QStringLiteral("135") + d_ + QStringLiteral("Evento registrado e vinculado a MDF-e"));
    }
    if (op == QLatin1String("mdfe/email")) {
        QMap<QString, QString> linhas;
        // This body holds name=value lines instead of fields joined by &, so it is decoded whole
        // first, which turns escaped line breaks into real ones. Only the first = separates, so a
        // value may contain others.
        for (const QString& l : decod(QString::fromStdString(r.body)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            linhas[l.section(u'=', 0, 0)] = l.section(u'=', 1);
        emailsMDFe_ << linhas;
        // Succeeds whatever was posted; the key is not looked up.
        return resposta(QStringLiteral("Email enviado com sucesso"));
    }
    if (op == QLatin1String("mdfe/xml")) {
        const QString chave = consulta.section(QStringLiteral("ChaveNota="), 1).section(u'&', 0, 0);
        // Also keeps the operator[] below from creating an entry for an unknown key. Such a
        // request is not listed in xmlsMDFe.
        if (!documentos_.contains(chave))
            return resposta(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManMDFeHandleNotFoundException") + d_
                            + QStringLiteral("Nenhum MDFe encontrado para a chave ") + chave);
        xmlsMDFe_ << chave;
        const DocumentoManager& d = documentos_[chave];
        // A document known without its XML, such as one a test defined, gets a minimal mdfeProc
        // that carries just the key.
        return resposta(d.xml.isEmpty() ? QStringLiteral("<mdfeProc xmlns=\"%1\" versao=\"3.00\">\r\n<chMDFe>%2</chMDFe>\r\n</mdfeProc>")
                                              .arg(MDFeNs, chave)
                                        : d.xml);
    }
    return std::nullopt;
}

// A key that was never closed gives a default-constructed value, not an error.
FakeEdocManager::EncerramentoMDFe FakeEdocManager::encerramentoMDFe(const QString& chave) const
{
    std::lock_guard l(m_);
    return encerramentosMDFeChave_.value(chave);
}

// Includes events that failed their schema; falhaEsquema tells them apart.
QList<EventoManager> FakeEdocManager::eventosMDFe() const
{
    std::lock_guard l(m_);
    return eventosMDFe_;
}

// Holds the decoded fields of each cancellation request, refused ones too.
QList<QMap<QString, QString>> FakeEdocManager::cancelamentosMDFe() const
{
    std::lock_guard l(m_);
    return cancelamentosMDFe_;
}

// Lists closing requests whatever their outcome, whereas encerramentoMDFe knows only the accepted
// ones.
QList<QMap<QString, QString>> FakeEdocManager::encerramentosMDFe() const
{
    std::lock_guard l(m_);
    return encerramentosMDFe_;
}

QList<QMap<QString, QString>> FakeEdocManager::emailsMDFe() const
{
    std::lock_guard l(m_);
    return emailsMDFe_;
}

// Lists the keys whose XML was served, in order and with repeats.
QStringList FakeEdocManager::xmlsMDFe() const
{
    std::lock_guard l(m_);
    return xmlsMDFe_;
}

} // namespace talvo::test
