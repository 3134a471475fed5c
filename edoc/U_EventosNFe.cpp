#include "edoc/U_EventosNFe.h"

#include "edoc/U_eDoc.h"
#include "platform/xml/Xml.h"

#include <optional>
#include <stdexcept>

namespace talvo::edoc {

namespace {

std::optional<xml::Document> carrega(const QString& retorno)
{
    if (retorno.trimmed().isEmpty())
        return std::nullopt;
    const QByteArray bytes = retorno.toUtf8();
    xml::ReadLimits limites;
    limites.maxBytes = 64u * 1024u * 1024u;
    limites.maxDepth = 64;
    try {
        return xml::Document::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())), limites);
    } catch (const xml::Error& e) {
        throw ErroRetornoSefaz(std::string("Retorno da SEFAZ inválido: ") + e.what());
    }
}

TRecEvento leEvento(const xml::Element& evento)
{
    TRecEvento r;
    const xml::Element* inf = evento.firstChild();
    if (!inf)
        return r;
    for (const xml::Element* c : inf->children()) {
        const std::string& n = c->name();
        if (n == "nProt")
            r.protocolo = c->qtext();
        else if (n == "dhRegEvento")
            r.data = ConverteDataHoraSefaz(c->qtext());
        else if (n == "tpEvento") {
            r.codigoEvento = c->qtext();
            r.evento = DescricaoTipoEvento(r.codigoEvento);
        } else if (n == "cStat")
            r.situacao = c->qtext();
        else if (n == "xMotivo")
            r.retorno = c->qtext();
    }
    return r;
}

} // namespace

void LerRetornoEnvioEvento(const QString& retorno, TRetornoManager& r)
{
    r = TRetornoManager{};
    const auto doc = carrega(retorno);
    if (!doc || !doc->root())
        return;
    const xml::Element& raiz = *doc->root();
    for (const xml::Element* c : raiz.children()) {
        if (c->name() == "infEvento" && raiz.name() == "retEventoCTe") {
            for (const xml::Element* d : c->children()) {
                const std::string& n = d->name();
                if (n == "chCTe")
                    r.chaveAcesso = d->qtext();
                else if (n == "nProt")
                    r.protocolo = d->qtext();
                else if (n == "dhRegEvento")
                    r.dataAutorizacao = ConverteDataHoraSefaz(d->qtext());
                else if (n == "cStat")
                    r.situacao = d->qtext();
                else if (n == "xMotivo")
                    r.descricaoSituacao = d->qtext();
            }
        } else if (c->name() == "retEnvEvento") {
            for (const xml::Element* ret : c->children()) {
                if (ret->name() != "retEvento")
                    continue;
                for (const xml::Element* inf : ret->children()) {
                    if (inf->name() != "infEvento")
                        continue;
                    for (const xml::Element* d : inf->children()) {
                        const std::string& n = d->name();
                        if (n == "xMotivo")
                            r.descricaoRetorno = d->qtext();
                        else if (n == "cStat")
                            r.situacao = d->qtext();
                        else if (n == "dhRegEvento")
                            r.dataAutorizacao = ConverteDataHoraSefaz(d->qtext());
                        else if (n == "nProt")
                            r.protocolo = d->qtext();
                    }
                }
            }
        }
    }
    r.XML = QStringList{retorno};
}

void LerEventosConsulta(const QString& retorno, TRetEventos& r)
{
    r = TRetEventos{};
    const auto doc = carrega(retorno);
    if (!doc || !doc->root())
        return;
    TAEventos eventos;
    for (const xml::Element* c : doc->root()->children()) {
        const std::string& n = c->name();
        if (n == "cStat" && c->qtext() == QLatin1String("656"))
            throw std::runtime_error("656 - Consumo Indevido");
        if (n == "procEventoNFe" || n == "procEventoCTe") {
            const char* filho = n == "procEventoNFe" ? "retEvento" : "retEventoCTe";
            for (const xml::Element* e : c->children())
                if (e->name() == filho)
                    eventos.push_back(leEvento(*e));
        } else if (n == "retEvento") {
            eventos.push_back(leEvento(*c));
        }
    }
    r.Eventos = std::move(eventos);
    r.Xml = QStringList{retorno};
}

QString RetornaSituacaoEventoCStat(int cStat)
{
    return cStat == 135 ? QStringLiteral("A") : QStringLiteral("P");
}

QString DescricaoTipoEvento(const QString& codigo)
{
    bool ok = false;
    const int tipo = codigo.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(("'" + codigo + "' is not a valid integer value").toStdString());
    switch (tipo) {
    case 110110:
        return QStringLiteral("Carta de Correção");
    case 110111:
        return QStringLiteral("Cancelamento");
    case 110112:
        return QStringLiteral("Encerramento");
    default:
        return {};
    }
}

std::unique_ptr<fiscalkit::KitNFe> CriarComponenteNFe(qint32 codigoEmpresa, const QString& pasta)
{
    auto spd = std::make_unique<fiscalkit::KitNFe>();
    CarregarParametrosEdoc(codigoEmpresa);
    ConfigurarSpdNFe(*spd, pasta);
    return spd;
}

std::unique_ptr<fiscalkit::KitNFCe> CriarComponenteNFCe(qint32 codigoEmpresa, const QString& pasta)
{
    auto spd = std::make_unique<fiscalkit::KitNFCe>();
    CarregarParametrosEdoc(codigoEmpresa);
    ConfigurarSpdNFCe(*spd, pasta);
    return spd;
}

} // namespace talvo::edoc
