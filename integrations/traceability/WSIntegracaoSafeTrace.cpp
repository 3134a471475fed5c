/*
 * Registers the SafeTrace contract classes with the SOAP registries and, apart from that, turns a
 * load or an order object into the XML text the export stores. For the XML, GeraXMLSafeTrace
 * creates an Escritor, whose escreve overloads go down from load to orders to entries and boxes
 * and append to one shared string; documento then finishes the text. The registration plays no
 * part in this path. Element names and their order come from the escreve bodies, so a member added
 * to a class reaches the stored XML only when its escreve names it too.
 */
#include "integrations/traceability/WSIntegracaoSafeTrace.h"

#include <QSettings>

namespace talvo::integrations::safetrace {

// A box holds its loteDesossa as a pointer to this class, while an entry holds a member of the
// same name as plain text, so the two are written differently below.
TALVO_REMOTABLE_CLASS(loteDesossa, soap::TRemotable, TALVO_PROP(inter, soap::Opt))

TALVO_REMOTABLE_CLASS(entrada, soap::TRemotable, TALVO_PROP(codigoArquivo, soap::Opt), TALVO_PROP(numeroPedido, soap::Opt),
                      TALVO_PROP(dataAbate, soap::Opt), TALVO_PROP(loteAbate, soap::Opt),
                      TALVO_PROP(sequencialAbateLote, soap::Opt), TALVO_PROP(sexo, soap::Opt),
                      TALVO_PROP(idBanda, soap::Opt), TALVO_PROP(qtdeDentes, soap::Opt),
                      TALVO_PROP(acabamento, soap::Opt), TALVO_PROP(pesoCarcacaQuente, soap::Opt),
                      TALVO_PROP(dataDesossa, soap::Opt), TALVO_PROP(loteDesossa, soap::Opt),
                      TALVO_PROP(nomeQuarto, soap::Opt), TALVO_PROP(sifFrigorifico, soap::Opt),
                      TALVO_PROP(razaosocialFrigorifico, soap::Opt), TALVO_PROP(cnpjFrigorifico, soap::Opt),
                      TALVO_PROP(ufFrigorifico, soap::Opt), TALVO_PROP(municipioFrigorifico, soap::Opt),
                      TALVO_PROP(nomePropriedade, soap::Opt), TALVO_PROP(razaoSocialPropriedade, soap::Opt),
                      TALVO_PROP(cnpjPropriedade, soap::Opt), TALVO_PROP(ufPropriedade, soap::Opt),
                      TALVO_PROP(nirfPropriedade, soap::Opt), TALVO_PROP(municipioPropriedade, soap::Opt),
                      TALVO_PROP(latitudePropriedade, soap::Opt), TALVO_PROP(longitudePropriedade, soap::Opt),
                      TALVO_PROP(CAR, soap::Opt), TALVO_PROP(codPropriedade, soap::Opt),
                      TALVO_PROP(nfPropriedade, soap::Opt), TALVO_PROP(GTA, soap::Opt),
                      TALVO_PROP(sifDesossa, soap::Opt))

TALVO_REMOTABLE_CLASS(caixa, soap::TRemotable, TALVO_PROP(codigoArquivo, soap::Opt), TALVO_PROP(numeroPedido, soap::Opt),
                      TALVO_PROP(codigoProduto, soap::Opt), TALVO_PROP(nomeProduto, soap::Opt),
                      TALVO_PROP(pesoLiquidoProduto, soap::Opt), TALVO_PROP(idCaixa, soap::Opt),
                      TALVO_PROP(dataDesossa, soap::Opt), TALVO_PROP(loteDesossa, soap::Opt),
                      TALVO_PROP(sifFrigorifico, soap::Opt), TALVO_PROP(numeroNota, soap::Opt),
                      TALVO_PROP(palete, soap::Opt), TALVO_PROP(cnpjDestino, soap::Opt))

TALVO_SOAP_ARRAY_INFO(Array_Of_entrada)
TALVO_SOAP_ARRAY_INFO(Array_Of_caixa)
TALVO_SOAP_ARRAY_INFO(Array_Of_pedido)

TALVO_REMOTABLE_CLASS(pedido, soap::TRemotable, TALVO_PROP(tipoProteina, soap::Opt), TALVO_PROP(numeroPedido, soap::Opt),
                      TALVO_PROP(emailRetorno, soap::Opt), TALVO_PROP(sifFrigorifico, soap::Opt),
                      TALVO_PROP(siglaWebService, soap::Opt), TALVO_PROP(entradas, soap::Opt | soap::Unbounded),
                      TALVO_PROP(caixas, soap::Opt | soap::Unbounded))

TALVO_REMOTABLE_CLASS(romaneio, soap::TRemotable, TALVO_PROP(pedidos, soap::Opt | soap::Unbounded))

const soap::InterfaceInfo LeitorCarnesWS{"LeitorCarnesWS", "{7D3C2B51-5A8E-4F0B-9E61-0C2A9B8D4E17}",
                                         {{"xml", {"xml", "codigoEmpresa", "senha"}}}};

// The default QSettings finds its store through the organization and application names of
// QCoreApplication, so these have to be set before this runs for the setting to be found. The
// namespace is read once and given to the classes and the interface alike, which keeps them in
// agreement; a later change of the setting takes effect at the next call.
void RegistraSafeTrace()
{
    const QSettings settings;
    const std::string ns = settings.value(QStringLiteral("integracoes/safetrace_namespace"),
                                          QStringLiteral("http://ws.safetrace.com.br/"))
                               .toString()
                               .toStdString();
    soap::TRemotableTypeRegistry& tipos = soap::remTypeRegistry();
    tipos.RegisterXSClass(loteDesossa::staticClassInfo(), ns, "loteDesossa");
    tipos.RegisterXSClass(entrada::staticClassInfo(), ns, "entrada");
    tipos.RegisterXSClass(caixa::staticClassInfo(), ns, "caixa");
    tipos.RegisterXSClass(pedido::staticClassInfo(), ns, "pedido");
    tipos.RegisterXSClass(romaneio::staticClassInfo(), ns, "romaneio");
    soap::invRegistry().RegisterInterface(LeitorCarnesWS, ns, "UTF-8");
    soap::invRegistry().RegisterInvokeOptions(LeitorCarnesWS, soap::ioDocument);
}

namespace {

// Writes by plain concatenation and checks no nesting, so each abre needs a fecha with the same
// name. Nothing empties texto_ between calls, hence one instance per document.
class Escritor {
public:
    void abre(const char* nome) { texto_ += '<' + QString::fromLatin1(nome) + '>'; }
    void fecha(const char* nome) { texto_ += "</" + QString::fromLatin1(nome) + '>'; }
    void texto(const char* nome, const QString& valor)
    {
        // An empty text becomes a self-closing element, so the element is present even without a
        // value.
        if (valor.isEmpty()) {
            texto_ += '<' + QString::fromLatin1(nome) + "/>";
            return;
        }
        abre(nome);
        // toHtmlEscaped replaces angle brackets, ampersand and double quote; the quote is then put
        // back, as element content may hold it unescaped. A value that itself spells out a quote
        // entity is not touched by this step, because its ampersand has been escaped by then.
        texto_ += valor.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        fecha(nome);
    }
    // Zero is written as 0 here, unlike in inteiro64: qtdeDentes 0 gives the text 0, cnpjDestino 0
    // an empty element.
    void inteiro(const char* nome, std::int32_t valor) { texto(nome, QString::number(valor)); }
    // A 64-bit number of 0 travels as an empty element.
    void inteiro64(const char* nome, std::int64_t valor) { texto(nome, valor == 0 ? QString() : QString::number(valor)); }

    void escreve(const entrada& e)
    {
        abre("entrada");
        inteiro("codigoArquivo", e.codigoArquivo);
        texto("numeroPedido", e.numeroPedido);
        texto("dataAbate", e.dataAbate);
        texto("loteAbate", e.loteAbate);
        texto("sequencialAbateLote", e.sequencialAbateLote);
        texto("sexo", e.sexo);
        texto("idBanda", e.idBanda);
        inteiro("qtdeDentes", e.qtdeDentes);
        texto("acabamento", e.acabamento);
        texto("pesoCarcacaQuente", e.pesoCarcacaQuente);
        texto("dataDesossa", e.dataDesossa);
        texto("loteDesossa", e.loteDesossa);
        texto("nomeQuarto", e.nomeQuarto);
        texto("sifFrigorifico", e.sifFrigorifico);
        texto("razaosocialFrigorifico", e.razaosocialFrigorifico);
        inteiro64("cnpjFrigorifico", e.cnpjFrigorifico);
        texto("ufFrigorifico", e.ufFrigorifico);
        texto("municipioFrigorifico", e.municipioFrigorifico);
        texto("nomePropriedade", e.nomePropriedade);
        texto("razaoSocialPropriedade", e.razaoSocialPropriedade);
        inteiro64("cnpjPropriedade", e.cnpjPropriedade);
        texto("ufPropriedade", e.ufPropriedade);
        texto("nirfPropriedade", e.nirfPropriedade);
        texto("municipioPropriedade", e.municipioPropriedade);
        texto("latitudePropriedade", e.latitudePropriedade);
        texto("longitudePropriedade", e.longitudePropriedade);
        texto("CAR", e.CAR);
        texto("codPropriedade", e.codPropriedade);
        texto("nfPropriedade", e.nfPropriedade);
        texto("GTA", e.GTA);
        texto("sifDesossa", e.sifDesossa);
        fecha("entrada");
    }

    void escreve(const caixa& c)
    {
        abre("caixa");
        inteiro("codigoArquivo", c.codigoArquivo);
        texto("numeroPedido", c.numeroPedido);
        inteiro64("codigoProduto", c.codigoProduto);
        texto("nomeProduto", c.nomeProduto);
        texto("pesoLiquidoProduto", c.pesoLiquidoProduto);
        texto("idCaixa", c.idCaixa);
        texto("dataDesossa", c.dataDesossa);
        abre("loteDesossa");
        // The pointer may be null; the loteDesossa element is then still written, with an empty
        // inter inside.
        texto("inter", c.loteDesossa.value() ? c.loteDesossa.value()->inter.value() : QString());
        fecha("loteDesossa");
        texto("sifFrigorifico", c.sifFrigorifico);
        texto("numeroNota", c.numeroNota);
        texto("palete", c.palete);
        inteiro64("cnpjDestino", c.cnpjDestino);
        fecha("caixa");
    }

    void escreve(const pedido& p)
    {
        abre("pedido");
        texto("tipoProteina", p.tipoProteina);
        texto("numeroPedido", p.numeroPedido);
        texto("emailRetorno", p.emailRetorno);
        texto("sifFrigorifico", p.sifFrigorifico);
        texto("siglaWebService", p.siglaWebService);
        lista("entradas", p.entradas.value());
        lista("caixas", p.caixas.value());
        fecha("pedido");
    }

    void escreve(const romaneio& r)
    {
        abre("romaneio");
        lista("pedidos", r.pedidos.value());
        fecha("romaneio");
    }

    // The item type picks the escreve overload at compile time. Null slots are skipped, and an
    // array without items gives an opening and a closing tag with nothing between them.
    template <class A>
    void lista(const char* nome, const A& itens)
    {
        abre(nome);
        for (const auto* item : itens)
            if (item)
                escreve(*item);
        fecha(nome);
    }

    QString documento(const QString& envoltorio) const
    {
        QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<Envelope><Body>") + texto_
            + QStringLiteral("</Body></Envelope>\n");
        // With envoltorio "romaneio" the first pass takes out the opening Envelope, Body and
        // romaneio tags as one run and the second pass the three closing ones, which leaves
        // pedidos as the root element. A match needs the tags to touch, so a space or line break
        // added between them would leave the wrapper in place. Values cannot be mistaken for it,
        // as their angle brackets are escaped.
        for (const QString& tag : {QStringLiteral("<Envelope><Body>") + (envoltorio.isEmpty() ? QString() : "<" + envoltorio + ">"),
                                   (envoltorio.isEmpty() ? QString() : "</" + envoltorio + ">") + QStringLiteral("</Body></Envelope>")}) {
            const int i = xml.indexOf(tag);
            if (i >= 0)
                xml.remove(i, tag.size());
        }
        return xml;
    }

private:
    QString texto_;
};

} // namespace

QString GeraXMLSafeTrace(const romaneio& objeto)
{
    Escritor e;
    e.escreve(objeto);
    return e.documento(QStringLiteral("romaneio"));
}

// An order keeps its own pedido element as the root, since no name is passed to be stripped along
// with the envelope.
QString GeraXMLSafeTrace(const pedido& objeto)
{
    Escritor e;
    e.escreve(objeto);
    return e.documento(QString());
}

} // namespace talvo::integrations::safetrace
