#include "layouts/certificates/GeometriaCertificado.h"

#include "platform/textprint/TRDprint.h"

#include <QHash>

namespace talvo::layouts::certificates {

using namespace talvo::textprint;

namespace {

const Geometria k57x155{57, 155, Oito, S20cpp};

} // namespace

bool guiaUsaComestivel(const QString& nome)
{
    return nome == QLatin1String("ex_impressao_guia_transito_avulso_pendrix")
        || nome == QLatin1String("ex_impressao_guia_transito_lunardo");
}

Geometria geometriaGuia(const QString& nome, bool comestivel)
{
    static const QHash<QString, Geometria> tabela{
        {QStringLiteral("ex_impressao_guia_transito_monteiva"), k57x155},
        {QStringLiteral("ex_ImpressaoGuiaTransitoMonteivaLavrin"), k57x155},
        {QStringLiteral("ex_impressao_guia_transito_monteiva_praxedo"), k57x155},
        {QStringLiteral("ex_impressao_guia_transito_lavrin"), {{}, {}, Seis, S20cpp}},
        {QStringLiteral("ex_impressao_guia_transito_orvinha"), {64, 160, Oito, S17cpp}},
        {QStringLiteral("ex_impressao_guia_transito_bruvena"), {51, 136, Seis, S17cpp}},
        {QStringLiteral("ex_ImpressaoGuiaTransitoQuelmar"), {48, 133, Seis, S17cpp}},
        {QStringLiteral("ex_impressao_guia_transito_tambora"), {64, 133, Oito, S17cpp}},
        {QStringLiteral("ex_impressao_guia_transito_rudessa_peravel"), {48, {}, {}, {}}},
        {QStringLiteral("ex_impressao_guia_transito_lunardo"), {44, 136, Seis, S17cpp}},
    };
    if (nome == QLatin1String("ex_impressao_guia_transito_avulso_pendrix"))
        return comestivel ? Geometria{63, 140, Oito, S17cpp} : Geometria{44, 136, Seis, S17cpp};
    return tabela.value(nome);
}

Geometria geometriaCertificado(const QString& nome)
{
    static const QHash<QString, Geometria> tabela{
        {QStringLiteral("ex_impressao_certificado_sanitario_monteiva"), k57x155},
        {QStringLiteral("ex_impressao_certificado_sanitario_jurevo"), k57x155},
        {QStringLiteral("ex_impressao_certificado_sanitario_monteiva_praxedo"), k57x155},
        {QStringLiteral("ex_ImpressaoCertificadoSanitarioMonteivaLavrin"), k57x155},
        {QStringLiteral("ex_impressao_certificado_sanitario_monteiva_ruvel"), k57x155},
        {QStringLiteral("ex_impressao_certificado_sanitario_orvinha"), {64, 160, Oito, S17cpp}},
        {QStringLiteral("ex_impressao_certificado_sanitario_quelmar"), {48, 133, Seis, S17cpp}},
        {QStringLiteral("ex_impressao_certificado_sanitario_tambora"), {64, 133, Oito, S17cpp}},
        {QStringLiteral("ex_impressao_certificado_sanitario_avulso_pendrix"), {44, 136, Seis, S17cpp}},
        {QStringLiteral("ex_impressao_certificado_sanitario_lunardo"), {48, 136, Seis, S17cpp}},
    };
    return tabela.value(nome, Geometria{44, {}, {}, {}});
}

void aplicaGeometriaProjeto(TRDprint& rd)
{
    aplicaGeometria(rd, {44, 142, Seis, S17cpp});
}

void aplicaGeometria(TRDprint& rd, const Geometria& g)
{
    if (g.linhas)
        rd.TamanhoQteLinhas = *g.linhas;
    if (g.colunas)
        rd.TamanhoQteColunas = *g.colunas;
    if (g.lpp)
        rd.TamanhoQteLPP = *g.lpp;
    if (g.fonte)
        rd.FonteTamanhoPadrao = *g.fonte;
}

SequenciasControle sequenciasModeloPersonalizadoEpson()
{
    auto b = [](const char* numeros) { return SequenciasControle::deDecimais(QString::fromLatin1(numeros)); };
    SequenciasControle s;
    s.avancoOitavos = b("27 48");
    s.avancoSextos = b("27 50");
    s.saltoPagina = b("12");
    s.tamanhoPagina = b("27 67 66");
    s.negrito = b("27 69");
    s.italico = b("27 52");
    s.sublinhado = b("27 45 49");
    s.expandido = b("27 14");
    s.normal10 = b("18 27 80");
    s.comprime12 = b("18 27 77");
    s.comprime17 = b("27 80 27 15");
    s.comprime20 = b("27 77 27 15");
    s.reset = b("27 80 18 20 27 53 27 70 27 45 48");
    s.inicializa = b("27 64");
    return s;
}

QList<NomeImpressora> mapeamentoNomesImpressora()
{
    QList<NomeImpressora> regras;
    for (const char* nome : {"GRAFICO", "HP", "DESKJET", "LASERJET", "INKJET", "STYLUS", "EPL", "USB"})
        regras.append({QString::fromLatin1(nome), Grafico});
    for (const char* nome : {"EPSON", "GENERICO", "LX-300", "LX-810", "FX-2170", "FX-1170", "LQ-1170", "LQ-2170", "OKIDATA"})
        regras.append({QString::fromLatin1(nome), Epson});
    for (const char* nome : {"RIMA", "EMILIA", "PCL", "DARUMA", "SIGTRON", "SWEDA", "BEMATECH"})
        regras.append({QString::fromLatin1(nome), Grafico});
    return regras;
}

} // namespace talvo::layouts::certificates
