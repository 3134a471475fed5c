/*
 * Puts bill and manifest values at fixed row and column positions of a TRDprint job. Each layout
 * works in two steps: its Configura function sets page size, pitch and port, then its Imprime
 * function writes at coordinates that assume this set-up. The freight bill pulls its values one by
 * one through the `campo` callback, while the manifest report walks ready-made rows and turns the
 * pages itself.
 */
#include "invoicing/ImpressaoFreteCTRC.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "invoicing/FreteCTRCRegras.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"

namespace talvo::invoicing {

using namespace textprint;

namespace {

using Campo = std::function<QVariant(const QString&)>;

// Null becomes an empty string, so the isEmpty tests below treat a missing value as blank. Dates
// get an explicit mask because QVariant's own conversion would write them in ISO form.
QString texto(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return format::FloatToStr(v.toDouble());
    case QMetaType::QDateTime:
        return format::FormatDateTime(QStringLiteral("dd/mm/yyyy"), v.toDateTime());
    case QMetaType::QDate:
        return format::FormatDateTime(QStringLiteral("dd/mm/yyyy"), v.toDate());
    default:
        return v.toString();
    }
}

// A null value converts to 0 and is printed through the mask, not left blank; with 000000, the
// number 123 gives 000123.
QString numero(const QString& mascara, const QVariant& v)
{
    return format::FormatFloat(mascara, v.toDouble());
}

QString responsavelSeguro(const QVariant& v)
{
    // Null has to leave before toInt, which would turn it into 0 and name REMETENTE.
    if (v.isNull())
        return {};
    switch (v.toInt()) {
    case 0: return QStringLiteral("REMETENTE");
    case 1: return QStringLiteral("EXPEDIDOR");
    case 2: return QStringLiteral("RECEBEDOR");
    case 3: return QStringLiteral("DESTINATARIO");
    case 4: return QStringLiteral("EMITENTE CTE");
    case 5: return QStringLiteral("TOMADOR DO SERVICO");
    default: return {};
    }
}

} // namespace

void ConfiguraFormularioFrete(TRDprint& rd)
{
    rd.TamanhoQteLinhas = 48;
    // The form is 100 columns at 10 cpi; the remarks in 20 cpi run to grid column 112,
    // so the grid is that wide for their characters to stay on the page.
    rd.TamanhoQteColunas = 112;
    rd.TamanhoQteLPP = Seis;
    rd.FonteTamanhoPadrao = S10cpp;
    rd.Impressora = Epson;
    rd.PortaComunicacao = QStringLiteral("LPT1");
    rd.UsaGerenciadorImpr = true;
    rd.Acentuacao = Transliterate;
    rd.copies = 1;
    rd.title = QStringLiteral("Emissão dos Fretes");
}

QString TextoObservacaoFrete(const Campo& campo)
{
    QString obs = RemoveChar(texto(campo(QStringLiteral("OBSERVACAO"))));
    static const struct {
        const char* rotulo;
        const char* coluna;
    } seguro[] = {
        {" RNTRC ", "NUMERO_RNTRC"},
        {" SEGURADORA ", "SEGURADORA"},
        {" APOLICE ", "NUMERO_APOLICE"},
        {" AVERBACAO ", "AVERBACAO"},
    };
    // A blank value drops its label too. With NUMERO_APOLICE 77 and the other three empty, just "
    // APOLICE 77" is added.
    for (const auto& s : seguro) {
        const QString valor = texto(campo(QString::fromLatin1(s.coluna)));
        if (!valor.trimmed().isEmpty())
            obs += RemoveChar(QString::fromLatin1(s.rotulo) + valor);
    }
    // This label depends on the insurer, not on its own column: without SEGURADORA a stored code
    // is ignored. With an insurer but a null or unknown code, the label stands without a name.
    if (!texto(campo(QStringLiteral("SEGURADORA"))).trimmed().isEmpty())
        obs += QStringLiteral(" RESPONSAVEL SEGURO ") + responsavelSeguro(campo(QStringLiteral("RESPONSAVEL_SEGURO")));
    return frame::JuntaLinhas(obs).trimmed();
}

void ImprimeFreteCTRC(TRDprint& rd, const Campo& campo, const QString& cidadeEmpresa,
                      const std::optional<PropriedadeImpressa>& remetente,
                      const std::optional<PropriedadeImpressa>& destinatario)
{
    const auto v = [&](const char* nome) { return campo(QString::fromLatin1(nome)); };
    const auto t = [&](const char* nome) { return texto(v(nome)); };

    rd.Imp(3, 77, numero(QStringLiteral("000000"), v("NUMERO_CTRC")));
    rd.Imp(6, 79, t("CODIGO_FRETE"));
    rd.Imp(7, 57, cidadeEmpresa);
    // The date is cut into three separate positions: 05/03/2024 gives 05, 03 and 2024. A null date
    // leaves an empty string, from which mid returns empty pieces.
    const QString emissao = v("DATA_EMISSAO").isNull()
        ? QString()
        : format::FormatDateTime(QStringLiteral("dd/mm/yyyy"), v("DATA_EMISSAO").toDateTime());
    rd.Imp(7, 74, emissao.mid(0, 2));
    rd.Imp(7, 78, emissao.mid(3, 2));
    rd.Imp(7, 81, emissao.mid(6, 4));

    rd.Imp(9, 13, t("NOME_REMETENTE"));
    // The flag alone is not enough: without a property passed in, the entity's data are printed.
    // The sender's name stays in row 9 either way, and the property's name takes the address row.
    if (v("PROPRIEDADE_RURAL_REMETENTE").toInt() == 1 && remetente) {
        rd.Imp(10, 13, remetente->nome);
        rd.Imp(11, 13, remetente->cidade);
        rd.Imp(11, 65, remetente->uf);
        rd.Imp(12, 13, remetente->cpf);
        rd.Imp(12, 61, remetente->inscricao);
    } else {
        rd.Imp(10, 13, t("END_REMETENTE"));
        rd.Imp(11, 13, t("CID_REMETENTE"));
        rd.Imp(11, 65, t("UF_REMETENTE"));
        rd.Imp(12, 13, t("CPF_CNPJ_REMETENTE"));
        rd.Imp(12, 61, t("RG_INSC_REMETENTE"));
    }

    rd.Imp(14, 13, t("NOME_DESTINATARIO"));
    const bool propriedadeDestino = v("PROPRIEDADE_RURAL_DESTINATARIO").toInt() == 1 && destinatario;
    // Takes the bill's own column if it is filled, then the rural property, then the entity. An
    // empty property value is printed as it is, without falling back to the entity.
    const auto destino = [&](const char* proprio, const char* entidade, const QString& daPropriedade) {
        QString s = t(proprio);
        if (s.isEmpty())
            s = propriedadeDestino ? daPropriedade : t(entidade);
        return s;
    };
    // The third argument is evaluated before `destino` runs, so it needs its own test; without it
    // an empty `destinatario` would be dereferenced.
    rd.Imp(15, 13, destino("ENDERECO_DESTINATARIO", "END_DESTIN", propriedadeDestino ? destinatario->nome : QString()));
    rd.Imp(16, 13, destino("CIDADE_DESTINATARIO", "CID_DESTIN", propriedadeDestino ? destinatario->cidade : QString()));
    rd.Imp(16, 65, destino("UF_DESTINATARIO", "UF_DESTIN", propriedadeDestino ? destinatario->uf : QString()));
    rd.Imp(17, 13, propriedadeDestino ? destinatario->cpf : t("CPF_CNPJ_DESTINATARIO"));
    rd.Imp(17, 61, propriedadeDestino ? destinatario->inscricao : t("RG_INSC_DESTINATARIO"));

    rd.ImpF(19, 8, t("NOME_CONSIGNATARIO").left(48), comp17);
    rd.ImpF(20, 8, t("ENDERECO_CONSIGNATARIO").left(48), comp17);
    rd.ImpF(21, 8, (t("CIDADE_CONSIGNATARIO") + QStringLiteral(" - ") + t("UF_CONSIGNATARIO")).left(48), comp17);
    // Payer 0 marks column 15, other values column 26. A null would also read as 0, so the isNull
    // test is what sends it to column 26.
    rd.Imp(22, v("QUEMPAGA").toInt() == 0 && !v("QUEMPAGA").isNull() ? 15 : 26, QStringLiteral("X"));
    QString consignatario;
    if (!t("CPF_CNPJ_CONSIGNATARIO").isEmpty())
        consignatario = QStringLiteral("CNPJ:") + t("CPF_CNPJ_CONSIGNATARIO");
    if (!t("RG_INSC_CONSIGNATARIO").isEmpty())
        consignatario += QStringLiteral(" I.E.:") + t("RG_INSC_CONSIGNATARIO");
    rd.ImpF(23, 18, consignatario, comp17);
    rd.Imp(23, 77, numero(QStringLiteral("000000"), v("NUMERO_CTRC")));

    rd.Imp(27, 5, t("DESCRICAO_NATUREZA"));
    rd.Imp(27, 20, numero(QStringLiteral("0"), v("QTDE_VOLUMES")));
    rd.Imp(27, 29, t("ESPECIE"));
    rd.Imp(27, 47, numero(QStringLiteral("0.00"), v("PESO_FATURA")));
    rd.Imp(27, 57, t("M3_LITROS"));
    rd.Imp(27, 62, numero(QStringLiteral("000000"), v("NOTA_SAIDA_TRANSPORTADA")));
    rd.ImpD(27, 83, numero(QStringLiteral("0.00"), v("TOTAL_FATURA")));

    rd.Imp(31, 5, t("MARCA_VEICULO"));
    rd.Imp(31, 25, t("PLACA"));
    rd.ImpD(31, 55, t("CIDADE_PLACA"));
    rd.ImpD(31, 79, t("UF_PLACA"));

    const QString f2 = QStringLiteral("0.00");
    rd.ImpF(35, 5, numero(f2, v("PESO_FRETE")), comp17);
    rd.Imp(35, 16, numero(f2, v("VALOR_SUBTOTAL")));
    rd.ImpF(35, 26, numero(f2, v("VALOR_SEC_CAT")), comp17);
    rd.ImpF(35, 29, numero(f2, v("VALOR_DESPESAS")), comp17);
    rd.ImpF(35, 32, numero(f2, v("VALOR_PEDAGIO")), comp17);
    rd.ImpF(35, 35, numero(f2, v("VALOR_OUTROS")), comp17);
    rd.Imp(35, 44, numero(f2, v("VALOR_TOTAL")));
    // A rate of 0, or a null one, which converts to 0, leaves the three tax positions blank
    // instead of printing zeros.
    if (v("ALIQUOTA").toDouble() > 0) {
        rd.Imp(35, 59, numero(f2, v("BASE_CALCULO")));
        rd.Imp(35, 68, numero(QStringLiteral("0.0"), v("ALIQUOTA")));
        rd.Imp(35, 79, numero(f2, v("VALOR_ICMS")));
    }

    rd.Imp(38, 6, t("CIDADE_COLETA"));
    rd.Imp(38, 46, t("CIDADE_ENTREGA"));

    // The observation block sits on the form's finer grid.
    const QString obs = TextoObservacaoFrete(campo);
    // The finer spacing is for this block alone. It must go back to Seis afterwards, since the
    // next bill on the same job counts its rows at that spacing.
    rd.TamanhoQteLPP = Oito;
    rd.ImpF(40, 59, obs.mid(0, 54), comp20);
    // The first row took 54 characters and these six take 56 each: 54 + 6 * 56 = 390, and the rest
    // is cut. For i = 1 the slice starts at 110 and goes to row 42. Past the end of a short text
    // mid returns an empty string.
    for (int i = 0; i < 6; ++i)
        rd.ImpF(41 + i, 57, obs.mid(54 + 56 * i, 56), comp20);
    rd.TamanhoQteLPP = Seis;
}

void ConfiguraFormularioManifesto(TRDprint& rd)
{
    rd.TamanhoQteLinhas = 51;
    rd.TamanhoQteColunas = 170;
    rd.TamanhoQteLPP = Seis;
    rd.FonteTamanhoPadrao = S20cpp;
    rd.Impressora = Epson;
    rd.PortaComunicacao = QStringLiteral("LPT1");
    rd.UsaGerenciadorImpr = true;
    rd.Acentuacao = Transliterate;
    rd.copies = 1;
}

namespace {

struct Datas {
    QString dia, mes, ano;
};

Datas datas(const QDate& hoje)
{
    return {format::FormatDateTime(QStringLiteral("dd"), hoje), frame::MesExtenso(hoje.month()).toUpper(),
            format::FormatDateTime(QStringLiteral("yyyy"), hoje)};
}

// Returns the first row free for invoice lines. Plate, city and manifest number come from the row
// that opens the page.
int cabecalho(TRDprint& rd, const LinhaManifesto& l, const Datas& d)
{
    rd.Imp(0, 1, QStringLiteral(" "));
    rd.ImpF(1, 1, QStringLiteral(" "), comp12);
    rd.ImpF(3, 60, QStringLiteral("PLACA:"), comp17);
    rd.ImpF(3, 68, l.placa, comp17);
    rd.ImpF(4, 123, l.cidadeEmpresa, comp17);
    rd.ImpF(4, 151, format::FormatFloat(QStringLiteral("000000"), l.numeroManifesto.toDouble()), comp12);
    rd.ImpF(5, 122, d.dia, comp17);
    rd.ImpF(5, 125, QStringLiteral("DE"), comp17);
    rd.ImpF(5, 128, d.mes, comp17);
    rd.ImpF(5, 141, QStringLiteral("DE"), comp17);
    rd.ImpF(5, 144, d.ano, comp17);
    return 9;
}

void rodape(TRDprint& rd, const LinhaManifesto& l, const QString& cidade, const Datas& d)
{
    rd.ImpF(45, 2, l.observacao, comp17);
    rd.ImpF(45, 114, cidade, comp17);
    rd.ImpF(45, 131, QStringLiteral(" / "), comp17);
    rd.ImpF(45, 134, d.dia, comp17);
    rd.ImpF(45, 137, QStringLiteral("DE"), comp17);
    rd.ImpF(45, 140, d.mes, comp17);
    rd.ImpF(45, 150, QStringLiteral("DE"), comp17);
    rd.ImpF(45, 153, d.ano, comp17);
}

} // namespace

void ImprimeRelatorioManifesto(TRDprint& rd, const std::vector<LinhaManifesto>& linhas, const QString& cidadeRodape,
                               const QDate& hoje)
{
    // Without this exit, linhas.back() below would be called on an empty vector, which is
    // undefined.
    if (linhas.empty())
        return;
    const Datas d = datas(hoje);
    int r = 0;
    bool cabecalhoDevido = true;
    for (const LinhaManifesto& l : linhas) {
        if (cabecalhoDevido) {
            r = cabecalho(rd, l, d);
            cabecalhoDevido = false;
        }
        rd.ImpF(r, 2, texto(l.numeroCtrc), comp17);
        rd.ImpF(r, 17, l.serieConhecimento, comp17);
        rd.ImpF(r, 25, texto(l.notaSaida), comp17);
        rd.ImpF(r, 39, l.serieNota, comp17);
        rd.ImpD(r, 58, format::FormatFloat(QStringLiteral("0.00"), l.valorTotal), comp17);
        rd.ImpF(r, 65, l.empresa, comp17);
        rd.ImpF(r, 115, l.cliente, comp17);
        ++r;
        // Rows start at 9 and the page turns once row 41 is used, so 33 fit: 40 invoices put 33 on
        // the first page and 7 on the second, in rows 9 to 15. The footer has to come before
        // Novapagina, or it would land on the next page.
        if (r > 41) {
            cabecalhoDevido = true;
            rodape(rd, l, cidadeRodape, d);
            rd.Novapagina();
        }
    }
    rodape(rd, linhas.back(), cidadeRodape, d);
}

} // namespace talvo::invoicing
