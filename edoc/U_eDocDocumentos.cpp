/*
 * Prints the financial documents that go with a selection of NF-e: trade bills, bank slips, credit
 * voucher, pending receipts and pallet voucher. Free functions build the report layouts, and the
 * class binds them by data source name to queries it creates once in its constructor. A click is
 * routed by the remittance type of the default account, either to the inclusion of slips or to
 * printing. Printing starts in documentosSelecao, which passes note ids to the queries through
 * database keys 7, 8 and 9 and leaves the last note in notaVerificada_ for the pallet voucher, so
 * that order has to be kept.
 */
#include "edoc/U_eDocDocumentos.h"

#include "edoc/U_eDocPlugBoleto.h"
#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "framework/RelatorioDataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QImage>

namespace talvo::edoc {

namespace {

using report::Band;
using report::BandKind;
using report::DBText;
using report::HAlign;
using report::Label;

// These names tie a layout to its query: the builders write them into bands and fields, and the
// constructor registers the adapter under the same name. Sharing the constants keeps both ends
// equal.
const QString kFonteVoucher = QStringLiteral("ppDBVoucher");
const QString kFonteRelatorio = QStringLiteral("ppDBRelatorio");
const QString kFontePallet = QStringLiteral("ppDBValePallet");
// Two sections, for positive and negative amounts, with grouping and two decimals: 1234.5 prints
// as 1,234.50 and its negative as -1,234.50, with the separators in use.
const QString kDinheiro = QStringLiteral("#,0.00;-#,0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");

// Adds a fixed text of standard height in 8 pt. The reference returned points to the component
// inside the band, so a caller can still adjust it, as the titles do with their font size.
Label& rotulo(Band& b, const QString& nome, const QString& texto, double x, double y, double w, bool negrito = false)
{
    Label& l = b.add<Label>(nome, QRectF(x, y, w, 4.5));
    l.text = texto;
    l.font.setPointSizeF(8);
    l.font.setBold(negrito);
    return l;
}

// Adds a text bound to a column. The column name must match an alias of the query registered under
// fonte; an empty format leaves the value unformatted.
DBText& campo(Band& b, const QString& fonte, const QString& nome, const QString& field, double x, double y, double w,
              const QString& formato = {}, HAlign align = HAlign::Left)
{
    DBText& t = b.add<DBText>(nome, QRectF(x, y, w, 4.5));
    t.dataSource = fonte;
    t.field = field;
    t.displayFormat = formato;
    t.align = align;
    t.font.setPointSizeF(8);
    return t;
}

// The company logo once per report: only into a visible picture not loaded yet; a
// logo that cannot be read leaves the picture empty.
void carregaLogo(report::Report& r, const QString& imagem)
{
    auto* logo = r.find<report::ImageComponent>(imagem);
    if (!logo || !logo->visible || logo->tag != 0)
        return;
    // Set before the attempt, so a logo that is missing or fails to load is not tried again at the
    // next print of the same report.
    logo->tag = 1;
    try {
        // A null result means there is no logo. Otherwise the image is copied into the component,
        // because the pointer dies at the end of this statement.
        if (std::unique_ptr<QImage> img = frame::LogotipoEmpresa())
            logo->picture = *img;
    } catch (...) {
    }
}

// For these three types btnDocumentosClick includes the slips through boletos_ and prints nothing
// itself.
bool tipoRegistro(const QString& tipo)
{
    return tipo == QLatin1String("PM") || tipo == QLatin1String("PA") || tipo == QLatin1String("PG");
}

} // namespace

// Builds the layout only. Before printing, a data source has to be registered under kFonteVoucher,
// which the constructor of DocumentosFinanceiros does.
std::unique_ptr<report::Report> RelatorioVoucher()
{
    auto r = std::make_unique<report::Report>();
    r->name = QStringLiteral("ppVoucher");
    r->title = QStringLiteral("VOUCHER");
    r->page.setCustomPaper(127, 90);
    r->page.setMargins(5, 5, 5, 5);
    r->body.dataSourceName = kFonteVoucher;
    // The page is 90 high and loses 5 at the top and 5 at the bottom, leaving 80. A detail of 70
    // therefore puts one voucher on each page.
    Band& d = r->body.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 70);
    d.add<report::ImageComponent>(QStringLiteral("ppImage7"), QRectF(0, 0, 30, 15));
    rotulo(d, QStringLiteral("ppLabelTitulo"), QStringLiteral("VOUCHER"), 35, 3, 60, true).font.setPointSizeF(14);
    rotulo(d, QStringLiteral("ppLabelBoletim"), QStringLiteral("Boletim de Ocorrência:"), 0, 20, 40);
    campo(d, kFonteVoucher, QStringLiteral("ppDBTextBoletim"), QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), 42, 20, 40);
    rotulo(d, QStringLiteral("ppLabelNotaEntrada"), QStringLiteral("Nota de Devolução:"), 0, 27, 40);
    campo(d, kFonteVoucher, QStringLiteral("ppDBTextNotaEntrada"), QStringLiteral("NOTA_ENTRADA"), 42, 27, 30);
    rotulo(d, QStringLiteral("ppLabelSerieEntrada"), QStringLiteral("Série:"), 75, 27, 12);
    campo(d, kFonteVoucher, QStringLiteral("ppDBTextSerieEntrada"), QStringLiteral("SERIE_ENTRADA"), 88, 27, 20);
    rotulo(d, QStringLiteral("ppLabelNotaSaida"), QStringLiteral("Nota de Venda:"), 0, 34, 40);
    // The sale note comes from an outer join in QVoucher, so this field and its series print blank
    // when the occurrence has no sale note.
    campo(d, kFonteVoucher, QStringLiteral("ppDBTextNotaSaida"), QStringLiteral("NOTA_SAIDA"), 42, 34, 30);
    rotulo(d, QStringLiteral("ppLabelSerieSaida"), QStringLiteral("Série:"), 75, 34, 12);
    campo(d, kFonteVoucher, QStringLiteral("ppDBTextSerieSaida"), QStringLiteral("SERIE_SAIDA"), 88, 34, 20);
    rotulo(d, QStringLiteral("ppLabelValor"), QStringLiteral("Valor do Crédito:"), 0, 44, 40, true);
    campo(d, kFonteVoucher, QStringLiteral("ppDBTextValor"), QStringLiteral("VALOR_TOTAL"), 42, 44, 40, kDinheiro, HAlign::Right)
        .font.setBold(true);
    // The logo is fetched when the report prints, not when the layout is built, so building it
    // needs no access to the image.
    r->beforePrint = [](report::Report& rel) { carregaLogo(rel, QStringLiteral("ppImage7")); };
    return r;
}

// Builds the landscape list of delivery receipts still pending, one line per note, with the column
// titles repeated in the page header.
std::unique_ptr<report::Report> RelatorioCanhotosPendentes()
{
    auto r = std::make_unique<report::Report>();
    r->name = QStringLiteral("ppRelatorio");
    r->title = QStringLiteral("Relação de Canhotos");
    r->page.setPaper(QStringLiteral("A4"));
    r->page.orientation = report::Orientation::Landscape;
    r->page.setMargins(6.35, 6.35, 6.35, 6.35);
    r->printIfEmpty = false;
    r->body.dataSourceName = kFonteRelatorio;
    // In millimetres, landscape A4 gives 297 - 2 x 6.35 = 284.3. The last column takes what
    // remains after 243, about 41.3, so it follows a change of margins.
    const double w = r->page.printableWidth();
    Band& h = r->body.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 30);
    h.add<report::ImageComponent>(QStringLiteral("ppImage3"), QRectF(0, 0, 30, 15));
    rotulo(h, QStringLiteral("ppLabelTitulo"), QStringLiteral("Relação de Canhotos Pendentes"), 35, 2, 120, true)
        .font.setPointSizeF(12);
    campo(h, kFonteRelatorio, QStringLiteral("ppDBTextEmpresa"), QStringLiteral("EMPRESA"), 35, 9, 150);
    // The user name is a column of the query, which adds USER to each row, so the header needs no
    // source of its own. Starting at w - 50 with width 50 ends it at the right margin.
    campo(h, kFonteRelatorio, QStringLiteral("ppDBTextUsuario"), QStringLiteral("USUARIO"), w - 50, 2, 50, {}, HAlign::Right);
    // Each column starts one unit after the previous one ends: 0 + 32 is followed by 33, and 33 +
    // 60 by 94. The w used in the last entry is the printable width above, not the member of the
    // same name.
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
    } colunas[] = {
        {"ppLabelCNPJ", "CNPJ/CPF", 0, 32},        {"ppLabelCliente", "Cliente", 33, 60},
        {"ppLabelNota", "Nota", 94, 16},           {"ppLabelSerie", "Série", 111, 10},
        {"ppLabelEmissao", "Emissão", 122, 20},    {"ppLabelValor", "Valor", 143, 24},
        {"ppLabelPlaca", "Placa", 168, 16},        {"ppLabelRomaneio", "Romaneio", 185, 16},
        {"ppLabelRepresentante", "Representante", 202, 40}, {"ppLabelChave", "Chave de Acesso", 243, w - 243},
    };
    // The captions hold accented letters and need the UTF-8 conversion; the component names are
    // plain ASCII.
    for (const auto& c : colunas)
        rotulo(h, QString::fromLatin1(c.nome), QString::fromUtf8(c.texto), c.x, 22, c.w, true);
    Band& d = r->body.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 6);
    // The positions and widths of the detail fields repeat those of the header table by hand, so a
    // column moved there has to be moved here as well.
    campo(d, kFonteRelatorio, QStringLiteral("ppDBTextCNPJ"), QStringLiteral("CNPJ_CLIENTE"), 0, 0, 32);
    campo(d, kFonteRelatorio, QStringLiteral("ppDBTextCliente"), QStringLiteral("NOME_CLIENTE"), 33, 0, 60);
    campo(d, kFonteRelatorio, QStringLiteral("ppDBTextNota"), QStringLiteral("NOTA_SAIDA"), 94, 0, 16);
    campo(d, kFonteRelatorio, QStringLiteral("ppDBTextSerie"), QStringLiteral("SERIE"), 111, 0, 10);
    campo(d, kFonteRelatorio, QStringLiteral("ppDBTextEmissao"), QStringLiteral("DATA_EMISSAO"), 122, 0, 20, kData);
    campo(d, kFonteRelatorio, QStringLiteral("ppDBTextValor"), QStringLiteral("VALOR_TOTAL"), 143, 0, 24, kDinheiro, HAlign::Right);
    campo(d, kFonteRelatorio, QStringLiteral("ppDBTextPlaca"), QStringLiteral("PLACA_VEICULO"), 168, 0, 16);
    campo(d, kFonteRelatorio, QStringLiteral("ppDBTextRomaneio"), QStringLiteral("SEQUENCIAL_ROMANEIO"), 185, 0, 16);
    campo(d, kFonteRelatorio, QStringLiteral("ppDBTextRepresentante"), QStringLiteral("NOME_REPRESENTANTE"), 202, 0, 40);
    campo(d, kFonteRelatorio, QStringLiteral("ppDBTextChave"), QStringLiteral("CHAVE_ACESSO"), 243, 0, w - 243);
    r->beforePrint = [](report::Report& rel) { carregaLogo(rel, QStringLiteral("ppImage3")); };
    return r;
}

// Builds the pallet voucher on a small landscape page with a signature line for the driver. It too
// needs its data source registered before printing.
std::unique_ptr<report::Report> RelatorioValePallet()
{
    auto r = std::make_unique<report::Report>();
    r->name = QStringLiteral("ValePallet");
    r->title = QStringLiteral("Vale Palete PBR");
    r->page.setCustomPaper(148, 105);
    r->page.setMargins(5, 5, 5, 5);
    r->body.dataSourceName = kFontePallet;
    // Of the 105 in height, 95 remain between the margins, so a detail of 90 gives one voucher per
    // page.
    Band& d = r->body.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 90);
    d.add<report::ImageComponent>(QStringLiteral("ppImage9"), QRectF(0, 0, 30, 15));
    rotulo(d, QStringLiteral("ppLabelTitulo"), QStringLiteral("Vale Palete PBR"), 35, 3, 80, true).font.setPointSizeF(14);
    campo(d, kFontePallet, QStringLiteral("ppDBTextEmpresa"), QStringLiteral("EMPRESA"), 35, 10, 100);
    // The members rotulo and campo hold component names. They do not hide the functions of the
    // same names called in the loop, because they are reached only through l.
    const struct {
        const char* rotulo;
        const char* texto;
        const char* campo;
        const char* coluna;
        double y;
    } linhas[] = {
        {"ppLabelVale", "Vale:", "ppDBTextVale", "ID_VALE_PALLET", 22},
        {"ppLabelNota", "Nota Fiscal:", "ppDBTextNota", "NOTA_SAIDA", 29},
        {"ppLabelSerie", "Série:", "ppDBTextSerie", "SERIE", 36},
        {"ppLabelCliente", "Cliente:", "ppDBTextCliente", "NOME_CLIENTE", 43},
        {"ppLabelCNPJ", "CNPJ/CPF:", "ppDBTextCNPJ", "CNPJ_CLIENTE", 50},
        {"ppLabelRomaneio", "Romaneio:", "ppDBTextRomaneio", "SEQUENCIAL_ROMANEIO", 57},
        {"ppLabelPlaca", "Placa:", "ppDBTextPlaca", "PLACA_VEICULO", 64},
    };
    // The rows are 7 apart, from 22 to 64, and the quantity below carries on the same step at 71.
    // A row added to the table has to push down the quantity and the signature.
    for (const auto& l : linhas) {
        rotulo(d, QString::fromLatin1(l.rotulo), QString::fromUtf8(l.texto), 0, l.y, 28);
        campo(d, kFontePallet, QString::fromLatin1(l.campo), QString::fromLatin1(l.coluna), 30, l.y, 100);
    }
    rotulo(d, QStringLiteral("ppLabelQuantidade"), QStringLiteral("Quantidade de Paletes:"), 0, 71, 40, true);
    campo(d, kFontePallet, QStringLiteral("ppDBTextQuantidade"), QStringLiteral("QUANTIDADE_PALLET"), 42, 71, 20, QStringLiteral("0"))
        .font.setBold(true);
    // The line's box ends at 84 + 2 = 86, where its caption begins.
    d.add<report::Shape>(QStringLiteral("ppLinhaAssinatura"), QRectF(30, 84, 78, 2)).shape = report::ShapeKind::HorizontalLine;
    rotulo(d, QStringLiteral("ppLabelAssinatura"), QStringLiteral("Assinatura do Motorista"), 50, 86, 50);
    r->beforePrint = [](report::Report& rel) { carregaLogo(rel, QStringLiteral("ppImage9")); };
    return r;
}

// Creates the queries, reports and adapters once; later methods only reopen and print them. A null
// banco selects the application's database.
DocumentosFinanceiros::DocumentosFinanceiros(BoletosPlugBoleto& boletos, db::Database* banco)
    : boletos_(boletos), banco_(banco ? banco : &frame::Data_Base())
{
    // The trade-bill queries are created under dono_, where escolheSqlDuplicata later looks them
    // up by object name.
    duplicatas = CriaConsultasDuplicata(&dono_, banco_);
    // Only occurrences with option 'C' whose voucher is unused qualify, and a null
    // VOUCHER_UTILIZADO counts as unused. The parameter is spelled ID_NOTAFISCAL, unlike the
    // column, and documentosSelecao has to use that spelling.
    QVoucher = consultaNomeada(banco_, "QVoucher",
                        {"SELECT /*9038*/ B.ID_BOLETIM_OCORRENCIA_DEV, NE.NOTA_ENTRADA, NE.SERIE SERIE_ENTRADA,",
                         "       NS.NOTA_SAIDA, NS.SERIE SERIE_SAIDA, NE.VALOR_TOTAL, NE.ID_NOTA_FISCAL",
                         "  FROM TALVO_VEN.BOLETIM_OCORRENCIA_DEV B, TALVO_MAT.NOTA_ENTRADA NE, TALVO_MAT.NOTA_SAIDA NS",
                         " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA",
                         "   AND NS.SEQUENCIAL_NOTA_SAIDA(+) = B.SEQUENCIAL_NOTA_SAIDA",
                         "   AND B.OPCAO_DEVOLUCAO = 'C'",
                         "   AND NVL(B.VOUCHER_UTILIZADO, 0) = 0",
                         "   AND NE.ID_NOTA_FISCAL = :ID_NOTAFISCAL"});
    // Two branches: notes of an order (with its agent) and notes without one that are not
    // stand-alone; only companies whose sales parameters ask for the list.
    const QString pendente = QStringLiteral(
        "   AND N.SITUACAO <> 'C'"
        "   AND N.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM TALVO.EMPRESAS_PERMITIDAS EP)"
        "   AND N.CODIGO_CLIENTE IN (SELECT N2.CODIGO_CLIENTE FROM TALVO_MAT.NOTA_SAIDA N2"
        "                             WHERE N2.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 14))"
        "   AND NOT EXISTS (SELECT 1 FROM TALVO_MAT.NOTA_SAIDA_CANHOTO NC"
        "                    WHERE NC.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND NC.NUMERO_CANHOTO IS NOT NULL)"
        "   AND PV.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND PV.IMPRIME_CANHOTO_PENDENTE_FAT = 1"
        "   AND TRUNC(NVL(N.DATA_SAIDA, N.DATA_EMISSAO)) <= TRUNC(SYSDATE) - NVL(PV.CANHOTO_PENDENTE_DIAS, 0)");
    // Shared by both halves of the UNION ALL, which need the same columns in the same order. The
    // text ends in a comma because each half adds its own representative columns after it.
    const QString colunas = QStringLiteral(
        "       C.CGC CNPJ_CLIENTE, C.RAZAO_SOCIAL NOME_CLIENTE, N.NOTA_SAIDA, N.SERIE, N.DATA_EMISSAO, N.VALOR_TOTAL,"
        "       N.PLACA_VEICULO, N.SEQUENCIAL_ROMANEIO, N.SITUACAO, NF.CHAVE_ACESSO, E.RAZAO_SOCIAL EMPRESA,");
    // The first half appends the order and representative tables to this list, so it must not end
    // in a comma or hold a WHERE.
    const QString origem = QStringLiteral(
        "  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C, TALVO_FIS.EMPRESA E, TALVO_NFE.NOTA_FISCAL NF,"
        "       TALVO_VEN.PARAMETROS PV");
    // Opens the WHERE, so the conditions added after it begin with AND. The NF-e join is outer: a
    // note without one is still listed, with an empty access key.
    const QString junta = QStringLiteral(
        " WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
        "   AND NF.ID_NOTA_FISCAL(+) = N.ID_NOTA_FISCAL");
    Q_Relatorio = consultaNomeada(banco_, "Q_Relatorio", {});
    // The ORDER BY goes by position: 2 is the client name, 5 the issue date, 3 the note number, so
    // a column inserted at the front of colunas changes the sorting. The typed nulls of the second
    // half match the representative columns of the first. Key 14 must hold the waybills before the
    // query opens; they select the clients, whose pending notes are then listed from other
    // waybills too. With CANHOTO_PENDENTE_DIAS 5, a note appears from the fifth day after its
    // date.
    Q_Relatorio->SQL().setLines({
        QStringLiteral("SELECT /*9038*/") + colunas,
        QStringLiteral("       P.CODIGO_REPRESENTANTE, R.RAZAO_SOCIAL NOME_REPRESENTANTE, USER USUARIO"),
        origem + QStringLiteral(", TALVO_VEN.PEDIDO P, TALVO_FIN.REPRESENTANTE R"),
        junta,
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND R.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE"),
        pendente,
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT") + colunas,
        QStringLiteral("       TO_NUMBER(NULL) CODIGO_REPRESENTANTE, TO_CHAR(NULL) NOME_REPRESENTANTE, USER USUARIO"),
        origem,
        junta,
        QStringLiteral("   AND N.SEQUENCIAL_PEDIDO IS NULL AND NVL(N.ORIGEM, ' ') <> 'A'"),
        pendente,
        QStringLiteral(" ORDER BY 2, 5, 3"),
    });
    ppVoucher = RelatorioVoucher();
    // The adapter receives a plain pointer to the query, and the report one to the adapter. Both
    // have to live as long as the report is used, which is why they are kept as members.
    fonteVoucher_ = std::make_unique<framework::RelatorioDataSet>(QVoucher.get());
    ppVoucher->setDataSource(kFonteVoucher, fonteVoucher_.get());
    ppRelatorio = RelatorioCanhotosPendentes();
    fonteRelatorio_ = std::make_unique<framework::RelatorioDataSet>(Q_Relatorio.get());
    ppRelatorio->setDataSource(kFonteRelatorio, fonteRelatorio_.get());
    // Vouchers with a null or zero quantity are left out here, so valePallet finds an empty query
    // and prints nothing for them.
    Q_ValePallet = consultaNomeada(banco_, "Q_ValePallet",
                            {"SELECT /*9038*/ VP.ID_VALE_PALLET, VP.QUANTIDADE_PALLET, NS.NOTA_SAIDA, NS.SERIE, NS.PLACA_VEICULO,",
                             "       NS.SEQUENCIAL_ROMANEIO, C.RAZAO_SOCIAL NOME_CLIENTE, C.CGC CNPJ_CLIENTE, E.RAZAO_SOCIAL EMPRESA",
                             "  FROM TALVO_VEN.VALE_PALLET VP, TALVO_MAT.NOTA_SAIDA NS, TALVO_FIN.CLIENTE C, TALVO_FIS.EMPRESA E",
                             " WHERE NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA",
                             "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA",
                             "   AND NVL(VP.QUANTIDADE_PALLET, 0) > 0",
                             "   AND NS.ID_NOTA_FISCAL = :P_ID_NOTA_FISCAL"});
    ValePallet = RelatorioValePallet();
    fontePallet_ = std::make_unique<framework::RelatorioDataSet>(Q_ValePallet.get());
    ValePallet->setDataSource(kFontePallet, fontePallet_.get());

    // Default actions that can be reassigned after construction. The branch of activity and the
    // bill layout are looked up on each call, so a changed setting takes effect at the next print.
    ramoAtividade = [](double empresa) { return frame::RamoAtividadeEmpresa(empresa); };
    layoutDuplicata = [] { return frame::ValorConfiguracao(QStringLiteral("imprime_duplicata")).toString(); };
    // Gives a new window for each run; documentosSelecao owns it and destroys it at the end.
    criarJanelaBoletos = [] { return std::make_unique<finance::TF_eDocImpressaoBoleto>(); };
    gerarBoletos = [](finance::TF_eDocImpressaoBoleto& janela) {
        return janela.GerenciarGeracaoBoleto(finance::opVisualizar, true, false);
    };
}

DocumentosFinanceiros::~DocumentosFinanceiros() = default;

void DocumentosFinanceiros::visualiza(report::Report& relatorio)
{
    // Set on each call, so the report opens on the screen even if its device was changed in
    // between.
    relatorio.deviceType = report::DeviceType::Screen;
    relatorio.print();
}

// Entry point of the documents button. The types of tipoRegistro go to the inclusion of slips,
// "SM" goes to printing, and another type ends the click without a message.
void DocumentosFinanceiros::btnDocumentosClick()
{
    const QString tipo = boletos_.tipoRemessaContaPadrao();
    if (tipoRegistro(tipo)) {
        boletos_.incluirBoletosPlugBoleto();
        return;
    }
    if (tipo != QLatin1String("SM"))
        return;
    if (habilitaBotoes)
        habilitaBotoes(false);
    // Enables the buttons again on each way out, including the ui::Abort calls in
    // documentosSelecao. The hook is optional, so it is tested here as well.
    struct Reabilita {
        DocumentosFinanceiros* d;
        ~Reabilita()
        {
            if (d->habilitaBotoes)
                d->habilitaBotoes(true);
        }
    } reabilita{this};
    // When the transport tab is active the click ends here even if documentosTransporte is not
    // set; the NF-e selection is not used instead.
    if (abaTransporte && abaTransporte()) {
        if (documentosTransporte)
            documentosTransporte();
        return;
    }
    documentosNFe();
}

// Chooses the trade-bill statement from the first financial document and keeps its text in
// sql_impressao_duplicata. Q_Documentos_Financeiros has to be open already and is left on its
// first row.
void DocumentosFinanceiros::escolheSqlDuplicata()
{
    db::Query& d = *boletos_.Q_Documentos_Financeiros;
    d.First();
    if (d.IsEmpty()) {
        // With no document there is no company to decide by, and the text of the general query is
        // taken.
        sql_impressao_duplicata = duplicatas.Q_Impressao_Duplicata->SQL().Text();
        return;
    }
    const QString ramo = ramoAtividade(d.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    // Either sign is enough: a positive MARCHANT or a DISTRIBUIR of "C".
    const bool marchant = d.FieldByName(QStringLiteral("MARCHANT"))->AsFloat() > 0
                          || d.FieldByName(QStringLiteral("DISTRIBUIR"))->AsString() == QLatin1String("C");
    const QVariant romaneio = d.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value();
    // The count is passed as a function so that the extra query runs only if the choice of name
    // calls for it. It captures romaneio by reference and is therefore valid only during this
    // call.
    const QString nome = NomeConsultaDuplicata(ramo, marchant, [this, &romaneio]() -> double {
        db::Query& v = *duplicatas.Q_VerificaMarchant;
        v.Close();
        v.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetValue(romaneio);
        v.Open();
        return v.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
    });
    // The name must be the object name of a query directly under dono_, since findChild returns
    // null for an unknown one and the result is used at once.
    sql_impressao_duplicata = dono_.findChild<db::Query*>(nome, Qt::FindDirectChildrenOnly)->SQL().Text();
}

void DocumentosFinanceiros::documentosNFe()
{
    // Stands outside the try block on purpose: an abort or error here ends the click before the
    // receipts and the pallet voucher, whose own errors are swallowed.
    documentosSelecao();
    // The pending receipts never stop the click.
    try {
        reabreConsulta(*Q_Relatorio);
        if (!Q_Relatorio->IsEmpty())
            visualiza(*ppRelatorio);
    } catch (...) {
    }
    // Placed after the handler so that the query is closed after a failure as well.
    Q_Relatorio->Close();
    // notaVerificada_ was set by documentosSelecao just before and is 0 when the selection was
    // empty.
    if (imprimeValePallet)
        valePallet(notaVerificada_);
}

// Shows the pallet voucher of one note, or nothing if it has none. Errors are swallowed, so a
// failure here does not disturb the documents already printed.
void DocumentosFinanceiros::valePallet(double idNotaFiscal)
{
    try {
        Q_ValePallet->Close();
        Q_ValePallet->ParamByName(QStringLiteral("P_ID_NOTA_FISCAL"))->SetAsFloat(idNotaFiscal);
        Q_ValePallet->Open();
        if (!Q_ValePallet->IsEmpty())
            visualiza(*ValePallet);
    } catch (...) {
    }
    Q_ValePallet->Close();
}

// Uses the first note of the selection, while documentosNFe passes the last one. A null or empty
// selection does nothing, and the query is left on its first row.
void DocumentosFinanceiros::valePalletAposEnvio(db::Query* selecao)
{
    try {
        if (!selecao)
            return;
        selecao->First();
        if (!selecao->IsEmpty())
            valePallet(selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
    } catch (...) {
    }
}

// Puts the selected notes in key 7, reads their financial documents, and splits the notes into key
// 8 for trade bills and key 9 for slips. It then prints bills, slips and voucher in that order.
// The hook selecionarNFe must be set and return a query.
void DocumentosFinanceiros::documentosSelecao()
{
    db::Query* selecao = selecionarNFe();
    selecao->First();
    const double empresa = selecao->IsEmpty() ? 0 : selecao->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    const bool devolucaoGera = boletos_.devolucaoEntradaBoleto(empresa);
    // Declared before the cleanup object, which refers to it: locals are destroyed in reverse
    // order, so the window still exists when the cleanup runs.
    std::unique_ptr<finance::TF_eDocImpressaoBoleto> janela;
    // Whatever happens from here: the keys emptied and the slip window gone.
    struct Limpa {
        std::unique_ptr<finance::TF_eDocImpressaoBoleto>& janela;
        ~Limpa()
        {
            // Each key has its own try block, so a failure on one does not keep the others from
            // being emptied, and the exception does not leave the destructor, which would
            // terminate the program.
            for (int chave : {7, 8, 9})
                try {
                    frame::LimpaClausulaIn(chave);
                } catch (...) {
                }
            // The pointer is still null when an error came before the window was created.
            if (janela)
                frame::FechaConsultasForm(janela.get());
            janela.reset();
        }
    } limpa{janela};

    frame::LimpaClausulaIn(7);
    // With the return rule on and devolucaoGera false, notes of origin "DE" are left out: of
    // origins F, DE, F two ids go into the key. In the other cases the whole selection goes in.
    // Trimming lets a padded origin match.
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        if (!boletos_.regraDevolucaoEntrada || selecao->FieldByName(QStringLiteral("ORIGEM"))->AsString().trimmed() != QLatin1String("DE")
            || devolucaoGera)
            frame::InsereClausulaIn(7, selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
    db::Query& d = *boletos_.Q_Documentos_Financeiros;
    // Reopened only after the key is filled, so that the query runs against the current selection
    // and not the previous one.
    reabreConsulta(d);
    escolheSqlDuplicata();

    frame::LimpaClausulaIn(8);
    frame::LimpaClausulaIn(9);
    bool duplicatasExistem = false;
    bool boletosExistem = false;
    double empresaDoc = 0;
    QString origemDoc;
    for (d.First(); !d.Eof(); d.Next()) {
        const double nota = d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
        // The split goes by document, not by note: a note with a bill and a slip lands in both
        // keys and is printed both ways.
        if (d.FieldByName(QStringLiteral("DUPLICATA"))->AsString() == QLatin1String("S")) {
            frame::InsereClausulaIn(8, nota);
            duplicatasExistem = true;
        } else {
            frame::InsereClausulaIn(9, nota);
            boletosExistem = true;
        }
        // Overwritten on each pass, so after the loop they describe the last document. Without
        // documents they stay 0 and empty.
        empresaDoc = d.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
        origemDoc = d.FieldByName(QStringLiteral("ORIGEM"))->AsString().trimmed();
    }

    // Created only once the keys are filled, because its queries are opened further down.
    janela = criarJanelaBoletos();
    janela->Empresa = empresaDoc;
    janela->SetEnviaBoletoApenasSeNaoExistir(0);
    janela->NotaDevolucao = boletos_.regraDevolucaoEntrada && origemDoc == QLatin1String("DE") && devolucaoGera;

    if (duplicatasExistem) {
        // Trimmed and upper-cased, so " padrao " also selects the standard layout. An empty
        // setting prints no bill and goes on to the slips without a message.
        const QString layout = layoutDuplicata().trimmed().toUpper();
        if (layout.isEmpty()) {
        } else if (layout == QLatin1String("PADRAO")) {
            reabreConsulta(*janela->Q_Duplicata);
            if (!janela->Q_Duplicata->IsEmpty())
                visualiza(*janela->ppRpDuplicata);
            janela->Q_Duplicata->Close();
        } else if (layout == QLatin1String("EX_EDOC_IMPRESSAO_DUPLICATA_OSTROVA")
                   || layout == QLatin1String("EX_EDOC_IMPRESSAO_DUPLICATA_ZOLTARA")
                   || layout == QLatin1String("EX_IMPRESSAO_DUPLICATA_OSTROVA")) {
            // The manager window has no way to the library's trade-bill routines, which
            // print from an invoiced-notes window.
            if (!imprimeDuplicataPlanta || !imprimeDuplicataPlanta(layout))
                ui::MessageDlg(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), ui::mtError,
                               {ui::mbOK});
        } else {
            // An unknown layout is stricter than a failed print: the failure above only shows an
            // error and goes on, whereas this branch aborts.
            ui::MessageDlg(QStringLiteral("Layout de Duplicata (") + layout
                               + QStringLiteral(") não homologado para o eDoc! Verifique os parametros de configuração do sistema."),
                           ui::mtWarning, {ui::mbOK});
            // Leaves the whole click, so slips, voucher, receipts and pallet voucher are skipped,
            // while the cleanup object still empties the keys.
            ui::Abort();
        }
    }

    db::Query* verificada = selecionarNFe();
    // An empty text means the selection passed. The check stands after the trade bills, so a
    // warning stops the slips and what follows, not the bills already shown.
    const QString aviso = verificaSelecaoAutorizada(notasSelecionadas(verificada));
    if (!aviso.isEmpty()) {
        ui::MessageDlg(aviso, ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }

    if (boletosExistem) {
        // Settled receivables bring a warning but no abort, so the voucher below is still printed.
        if (boletos_.titulosBaixados())
            ui::MessageDlg(QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito "
                                          "direto no programa de Títulos a Receber."),
                           ui::mtWarning, {ui::mbOK});
        else if (boletos_.homologacaoBoletos())
            gerarBoletos(*janela);
    }

    // The voucher of the selection's last note, the one the check stopped on.
    verificada->Last();
    // An empty selection gives 0. The value outlives this method because documentosNFe needs it
    // for the pallet voucher.
    notaVerificada_ = verificada->IsEmpty() ? 0 : verificada->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat();
    QVoucher->Close();
    QVoucher->ParamByName(QStringLiteral("ID_NOTAFISCAL"))->SetAsFloat(notaVerificada_);
    QVoucher->Open();
    // A note without an unused credit gives no row, and no empty voucher is shown.
    if (!QVoucher->IsEmpty())
        visualiza(*ppVoucher);
    QVoucher->Close();
}

} // namespace talvo::edoc
