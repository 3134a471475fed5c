// The agribusiness prints of the invoiced-notes window: prescriptions generated through
// the agronomy package and printed on the pre-printed form, the delivery order of the
// load and the document without fiscal validity of the notes held back from the
// electronic run.

#include "invoicing/U_Nota_Faturada.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/RelatorioDataSet.h"
#include "framework/U_Preview.h"
#include "invoicing/U_Receituarios.h"
#include "platform/format/Numbers.h"
#include "platform/report/Report.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace talvo::invoicing {

namespace {

// Runs one query with bound parameters and returns the first column of its first row. No row gives
// an invalid QVariant, whose toInt() is 0, so a caller that must tell "no row" from a real zero
// has to test isValid(). Names in parametros must match the :names in sql.
QVariant valor(const QString& sql, const std::vector<std::pair<QString, QVariant>>& parametros)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(sql);
    for (const auto& [nome, v] : parametros)
        q.ParamByName(nome)->SetValue(v);
    q.Open();
    return q.Eof() ? QVariant() : q.Fields()[0]->Value();
}

} // namespace

// Collects notes under key 1 of the in-list and generates prescriptions for those that have none,
// then shows F_Receituarios. A selected note enters the list in one of two ways: it already has
// prescriptions, or an agronomist is known and the package is run for it.
void TF_Nota_Faturada::b_receituarioClick(QObject*)
{
    F_Receituarios->Q_ReceituarioB->Close();
    // Clears what an earlier run left under key 1, which would otherwise mix with this run's
    // notes. The delivery order uses key 0, so the two lists do not disturb each other.
    frame::LimpaClausulaIn(1);
    if (semSelecao())
        ui::Abort();
    {
        db::Query semCultura;
        semCultura.SetDatabase(&frame::Data_Base());
        semCultura.SQL().setLines({
            QStringLiteral("SELECT /*PRG#4492*/ DISTINCT P.CODIGO_PRODUTO FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I,"),
            QStringLiteral("       TALVO_VEN.PRODUTO P, TALVO_VEN.ITEM_PEDIDO IP"),
            QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"),
            QStringLiteral("   AND IP.ID_CULTURA IS NULL AND I.SEQUENCIAL_NOTA_SAIDA = :nota"),
            QStringLiteral(" ORDER BY P.CODIGO_PRODUTO"),
        });
        semCultura.ParamByName(QStringLiteral("nota"))->SetValue(Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
        QStringList codigos;
        for (semCultura.Open(); !semCultura.Eof(); semCultura.Next())
            codigos << semCultura.Fields()[0]->AsString();
        // Information only: the run goes on after the message. Codes 10 and 25 read as "10,25",
        // and the DISTINCT in the query keeps a product found on several items from being named
        // twice.
        if (!codigos.isEmpty())
            ui::MessageDlg(QStringLiteral("As receitas para os produtos ") + codigos.join(u',')
                               + QStringLiteral(" não foram geradas porque não possuem culturas no cadastro de pedidos !"),
                           ui::mtInformation, {ui::mbOK});
    }
    // The loop moves the list's own cursor from one selected row to the next, so the position is
    // saved and the bound controls are detached first. Both the error path and the normal path
    // below have to undo the two steps.
    const db::Bookmark atual = Q_Nota_Fiscal->GetBookmark();
    Q_Nota_Fiscal->DisableControls();
    QVariant agronomo;
    try {
        for (int i = 0; i < DBGrid1->SelectedRows().Count(); ++i) {
            Q_Nota_Fiscal->GotoBookmark(DBGrid1->SelectedRows().Items(i));
            // The status is compared by its descriptive text, so these literals must stay equal to
            // what the list query returns. A note skipped here gets no prescription and does not
            // enter key 1.
            const QString descricao = Q_Nota_Fiscal->FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->AsString();
            if (descricao == QLatin1String("Cancelada") || descricao == QLatin1String("Denegada"))
                continue;
            const QVariant nota = Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
            // Counts prescriptions tied to the items of the note. COUNT returns a row even when
            // nothing matches, so the result is 0 and not an invalid value. One prescription on a
            // note of three items already gives 1 and takes the branch that skips generation.
            const int emitidas = valor(QStringLiteral("SELECT /*PRG#4492*/ COUNT(1) FROM TALVO_AGR.EMISSAO_RECEITUARIO E, "
                                                      "TALVO_VEN.ITEM_SAIDA_PRODUTO I WHERE E.ID_ITEM_SAIDA_PRODUTO = "
                                                      "I.ID_ITEM_SAIDA_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = :nota"),
                                       {{QStringLiteral("nota"), nota}})
                                     .toInt();
            if (emitidas > 0) {
                frame::InsereClausulaIn(1, nota.toDouble());
                continue;
            }
            // The agronomist is asked for only when a note really needs one, and the answer is
            // kept for the rest of the loop. With notes A, B and C all lacking prescriptions, a
            // choice made at A also serves B and C. A search that returns nothing leaves the
            // variable unset, so A is passed over and the question comes up again at B.
            if (!agronomo.isValid() || agronomo.isNull()) {
                framework::TF_PesquisaGlobal pesquisa(this);
                // Offers only agronomists with at least one AGRONOMO_ART row that is not closed
                // (encerrado = 0). DISTINCT is needed because the join repeats an agronomist once
                // for each such row.
                pesquisa.Query->SQL().setLines({
                    QStringLiteral("SELECT /*PRG#4492*/ distinct A.nome \"Nome\", A.Id_Agronomo \"Código\", A.cpf \"CPF\" "),
                    QStringLiteral("  FROM TALVO_AGR.Agronomo A, TALVO_AGR.Agronomo_Art AA"),
                    QStringLiteral(" WHERE A.Id_Agronomo = AA.Id_Agronomo AND AA.encerrado = 0"),
                    QStringLiteral("   AND A.nome like :wordsearch"),
                });
                pesquisa.ResultField = 2;
                pesquisa.WordSearch = true;
                const QVariant r = pesquisa.Open();
                if (!r.isNull() && !r.toString().isEmpty())
                    agronomo = r;
            }
            if (agronomo.isValid() && !agronomo.isNull()) {
                frame::InsereClausulaIn(1, nota.toDouble());
                db::Query pacote;
                pacote.SetDatabase(&frame::Data_Base());
                // A packaged procedure is called from an anonymous PL/SQL block, and as it returns
                // no rows the block goes through ExecSQL rather than Open. The call is made once
                // per note, with the agronomist chosen earlier in the loop.
                pacote.SQL().setLines({QStringLiteral("Begin "),
                                       QStringLiteral("talvo_agr.pkg_emissao_receituario.imprime_receituario(:id_agronomo, "
                                                      ":sequencial_nota_saida); "),
                                       QStringLiteral("End; ")});
                pacote.ParamByName(QStringLiteral("id_agronomo"))->SetValue(agronomo);
                pacote.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(nota);
                pacote.ExecSQL();
            }
        }
    } catch (...) {
        // Restores the row and the controls when anything in the loop throws, the package
        // included. The exception is then passed on, so the prescriptions window is not opened
        // after a failure.
        Q_Nota_Fiscal->GotoBookmark(atual);
        Q_Nota_Fiscal->EnableControls();
        throw;
    }
    Q_Nota_Fiscal->GotoBookmark(atual);
    Q_Nota_Fiscal->EnableControls();
    // This query was closed at the start and is opened only now, when key 1 is complete. Opening
    // it before the loop would fetch rows too early to reflect the prescriptions just generated.
    F_Receituarios->Q_ReceituarioB->Open();
    F_Receituarios->ShowModal();
}

// Prints one record of Q_Receituario per page. Text goes to fixed rows and columns because the
// form is already printed, so a changed coordinate moves a value off its box. Fields are looked up
// by name, so the query has to supply every column named below.
void TF_Nota_Faturada::Imprime_Receituario()
{
    Q_Receituario->Close();
    Q_Receituario->Open();
    Q_Receituario->First();
    RDReceituario->TamanhoQteLinhas = 66;
    RDReceituario->TamanhoQteColunas = 166;
    RDReceituario->FonteTamanhoPadrao = textprint::S12cpp;
    RDReceituario->Abrir(true);
    // Abort leaves the method before the Close at the end, so the query has to be closed here when
    // the setup is not accepted.
    if (!RDReceituario->Setup()) {
        Q_Receituario->Close();
        ui::Abort();
    }
    const textprint::TFonte comp = textprint::comp17;
    auto campo = [this](const char* nome) { return Q_Receituario->FieldByName(QString::fromLatin1(nome)); };
    // Prints a long text as consecutive rows from inicio, always at column 5: three lines from row
    // 26 fill rows 26, 27 and 28. The loop has no limit of its own and relies on
    // linhasBlocoReceituario to respect maximo.
    auto bloco = [&](int inicio, const QString& texto, int maximo) {
        int linha = inicio;
        for (const QString& l : linhasBlocoReceituario(texto, maximo))
            RDReceituario->ImpF(linha++, 5, frame::RemoveAcentos(l), comp);
    };
    bool primeira = true;
    for (; !Q_Receituario->Eof(); Q_Receituario->Next()) {
        // The break goes before each record except the first, so three records make two breaks and
        // no blank page comes out at either end.
        if (!primeira)
            RDReceituario->Novapagina();
        primeira = false;
        // The mask "0" writes the number with neither decimals nor grouping: 1234 stays 1234. The
        // second argument of the padding call is the field width on the form, 8 here and 12 for
        // the next number.
        RDReceituario->Imp(5, 49, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral("0"), campo("NUMERO_RECEITA")->AsFloat()), 8));
        RDReceituario->Imp(5, 70, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral("0"), campo("NUMERO_ART")->AsFloat()), 12));
        RDReceituario->Imp(8, 5, campo("RAZAO_SOCIAL_CLIENTE")->AsString());
        RDReceituario->Imp(10, 60, campo("NOTA_SAIDA")->AsString());
        RDReceituario->Imp(11, 5, campo("NOME_PROPRIEDADE")->AsString());
        RDReceituario->Imp(14, 5, campo("DESCRICAO_CULTURA")->AsString());
        RDReceituario->Imp(14, 30, campo("DIAGNOSTICO")->AsString());
        RDReceituario->ImpF(18, 5, campo("NOME_COMERCIAL")->AsString(), comp);
        // This mask shows at least two and at most six decimals, so 12.5 gets two and 1.23456
        // keeps its five. TOTAL_ADQUIRIR further down uses a fixed four instead, and 12.5 is
        // printed there with 5000 after the separator.
        RDReceituario->ImpF(18, 30, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00####"), campo("AREA")->AsFloat()), 12), comp);
        RDReceituario->ImpF(18, 40, campo("DESCRICAO_UNIDADE_AREA")->AsString(), comp);
        RDReceituario->Imp(18, 50, campo("DOSAGEM_APLICACAO")->AsString());
        RDReceituario->Imp(18, 78, frame::PreencheEsquerda(campo("NUMERO_APLICACAO")->AsString(), 3));
        RDReceituario->ImpF(21, 5, campo("FORMULACAO")->AsString(), comp);
        RDReceituario->Imp(21, 30, campo("MODALIDADE_APLICACAO")->AsString());
        RDReceituario->Imp(21, 71, format::FormatFloat(QStringLiteral(",0.0000"), campo("TOTAL_ADQUIRIR")->AsFloat()));
        RDReceituario->Imp(21, 90, campo("MEDIDA_ADQUIRIR")->AsString());
        RDReceituario->ImpF(24, 5, campo("CONCENTRACAO")->AsString(), comp);
        RDReceituario->Imp(24, 30, campo("EPOCA_APLICACAO")->AsString());
        RDReceituario->Imp(24, 71, campo("INTERVALO_SEGURANCA")->AsString());
        // The limits follow from the rows: 26 + 11 = 37, where the second block starts, and 37 +
        // 13 = 50, which leaves rows 50 and 51 free before the agronomist's name on row 52.
        // Raising a limit without moving what follows would print one text over another.
        bloco(26, campo("MANEJO")->AsString(), 11);
        bloco(37, campo("RECOMENDACAO")->AsString(), 13);
        RDReceituario->Imp(52, 26, campo("NOME_AGRONOMO")->AsString());
        RDReceituario->Imp(54, 12, campo("ENDERECO_AGRONOMO")->AsString());
        RDReceituario->Imp(56, 7, campo("DATA_EMISSAO")->AsString());
        RDReceituario->Imp(56, 32, campo("CPF_AGRONOMO")->AsString());
        RDReceituario->Imp(56, 60, campo("CREA_AGRONOMO")->AsString());
        RDReceituario->Imp(56, 82, campo("VISTO_AGRONOMO")->AsString());
    }
    Q_Receituario->Close();
    RDReceituario->Fechar();
}

// Prints the delivery order for the whole load of the current note, whatever rows are selected in
// the grid. It puts the load's notes under key 0, lays the report out in code and previews it from
// Q_Ordem_Carregamento, which reads that same key.
void TF_Nota_Faturada::b_ordem_entregaClick(QObject*)
{
    frame::LimpaClausulaIn(0);
    db::Query notas;
    notas.SetDatabase(&frame::Data_Base());
    notas.SQL().setLines({QStringLiteral("SELECT /*PRG#4492*/ DISTINCT SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA"),
                          QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :romaneio"),
                          QStringLiteral("   AND SITUACAO IN ('G', 'I') ORDER BY 1, 2")});
    notas.ParamByName(QStringLiteral("romaneio"))->SetValue(Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
    int quantas = 0;
    // Field 1 is the second selected column, the note's key; field 0 is the load. The counter
    // advances together with Next, so it ends up equal to the number of notes inserted.
    for (notas.Open(); !notas.Eof(); notas.Next(), ++quantas)
        frame::InsereClausulaIn(0, notas.Fields()[1]->AsFloat());
    if (quantas == 0) {
        ui::MessageDlg(QStringLiteral("Não há ordens de entrega a serem impressas !"), ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
    Q_Ordem_Carregamento->Close();
    // Declared before the report that keeps its address, so it is destroyed after it. The preview
    // reads rows through this adapter, and both must live until Execute has returned.
    framework::RelatorioDataSet dados(Q_Ordem_Carregamento);
    report::Report RP_Ordem_Carregamento;
    RP_Ordem_Carregamento.name = QStringLiteral("RP_Ordem_Carregamento");
    RP_Ordem_Carregamento.title = QStringLiteral("Ordem de Entrega");
    RP_Ordem_Carregamento.body.dataSourceName = QStringLiteral("BD_Ordem_Carregamento");
    RP_Ordem_Carregamento.setDataSource(QStringLiteral("BD_Ordem_Carregamento"), &dados);
    RP_Ordem_Carregamento.deviceType = report::DeviceType::Screen;
    // Adds an unnamed caption to a band at x, y with width w. Captions are bold unless the last
    // argument says otherwise, as the signature line in the footer does.
    auto rotulo = [](report::Band& b, const QString& texto, double x, double y, double w, bool negrito = true) {
        auto& l = b.add<report::Label>(QString(), QRectF(x, y, w, 4.5));
        l.text = texto;
        l.font.setPointSizeF(9);
        l.font.setBold(negrito);
    };
    // Adds a data-bound text to a band. field must be a column alias of Q_Ordem_Carregamento, and
    // the source name must equal the one registered with setDataSource above, because the two are
    // linked only by that string.
    auto campo = [](report::Band& b, const char* field, double x, double y, double w, const QString& formato = {}) {
        auto& t = b.add<report::DBText>(QString(), QRectF(x, y, w, 4.5));
        t.dataSource = QStringLiteral("BD_Ordem_Carregamento");
        t.field = QString::fromLatin1(field);
        t.displayFormat = formato;
        t.font.setPointSizeF(8);
    };
    report::Band& topo = RP_Ordem_Carregamento.body.addBand(report::BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 30);
    auto& titulo = topo.add<report::Label>(QStringLiteral("ppLabelTitulo"), QRectF(60, 0, 70, 7));
    titulo.text = QStringLiteral("Ordem de Entrega");
    titulo.font.setPointSizeF(13);
    titulo.font.setBold(true);
    // Captions and values are placed in pairs, the value starting where the caption's width ends:
    // 140 + 8 = 148 here, 0 + 12 = 12 for the CNPJ, 55 + 16 = 71 for the state registration.
    // Widening a caption means moving its value too.
    rotulo(topo, QStringLiteral("Nº"), 140, 0, 8);
    // The mask has one section for positive and zero values and one for negative ones. Both group
    // thousands and show no decimals.
    campo(topo, "SEQUENCIAL_ROMANEIO", 148, 0, 30, QStringLiteral("#,0;-#,0"));
    rotulo(topo, QStringLiteral("Data"), 140, 6, 10);
    campo(topo, "DATA_SAIDA_ROMANEIO", 150, 6, 30);
    campo(topo, "RAZAO_SOCIAL_EMPRESA", 0, 12, 120);
    rotulo(topo, QStringLiteral("CNPJ:"), 0, 17, 12);
    campo(topo, "CNPJ_EMPRESA", 12, 17, 40);
    rotulo(topo, QStringLiteral("Insc.Est.:"), 55, 17, 16);
    campo(topo, "INSCRICAO_EMPRESA", 71, 17, 30);
    rotulo(topo, QStringLiteral("End.:"), 0, 22, 12);
    campo(topo, "ENDERECO_EMPRESA", 12, 22, 90);
    rotulo(topo, QStringLiteral("Cidade:"), 105, 22, 14);
    campo(topo, "CIDADE_EMPRESA", 119, 22, 40);
    // Starts a new page for each load. The notes listed under key 0 come from a single load, so
    // one run produces one group.
    report::Group& carga = RP_Ordem_Carregamento.body.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("SEQUENCIAL_ROMANEIO"));
    carga.newPage = true;
    report::Band& cab = carga.header();
    cab.height = 30;
    rotulo(cab, QStringLiteral("Cliente:"), 0, 0, 18);
    campo(cab, "RAZAO_SOCIAL_CLIENTE", 18, 0, 100);
    rotulo(cab, QStringLiteral("Endereço:"), 0, 5, 18);
    campo(cab, "ENDERECO_PROPRIEDADE", 18, 5, 100);
    rotulo(cab, QStringLiteral("Transportador:"), 0, 10, 26);
    campo(cab, "RAZAO_SOCIAL_TRANSPORTADORA", 26, 10, 90);
    rotulo(cab, QStringLiteral("Motorista:"), 0, 15, 18);
    campo(cab, "NOME_MOTORISTA", 18, 15, 70);
    rotulo(cab, QStringLiteral("Placa:"), 120, 15, 12);
    campo(cab, "PLACA_VEICULO", 132, 15, 25);
    // These headings name the columns of the detail band below. Each shares its x and width with
    // the matching field, for example 104 and 22 for the quantity, so a column has to be moved in
    // both places.
    rotulo(cab, QStringLiteral("Nota"), 0, 24, 20);
    rotulo(cab, QStringLiteral("Produto"), 22, 24, 80);
    rotulo(cab, QStringLiteral("Quantidade"), 104, 24, 22);
    rotulo(cab, QStringLiteral("Unidade"), 128, 24, 20);
    rotulo(cab, QStringLiteral("Volumes"), 150, 24, 40);
    report::Band& d = RP_Ordem_Carregamento.body.addBand(report::BandKind::Detail, QStringLiteral("ppDetailBand1"), 5);
    campo(d, "NOTA_SAIDA", 0, 0, 20);
    campo(d, "DESCRICAO_PRODUTO", 22, 0, 80);
    campo(d, "QUANTIDADE", 104, 0, 22, QStringLiteral("#,0;-#,0"));
    campo(d, "DESCRICAO_UNIDADE", 128, 0, 20);
    // VOLUMES is already text, made with TO_CHAR in the query, so no numeric mask is passed.
    campo(d, "VOLUMES", 150, 0, 40);
    // The receipt statement, the date in words and the names sit in the group footer so that they
    // follow the last item of the load. The lowest line ends at 24 + 4.5 = 28.5, inside the height
    // of 30.
    report::Band& rod = carga.footer();
    rod.height = 30;
    auto& declaro = rod.add<report::Label>(QStringLiteral("ppLabelDeclaro"), QRectF(0, 2, 190, 5));
    declaro.text = QStringLiteral("Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito "
                                  "estado e condições de uso.");
    declaro.font.setPointSizeF(8);
    campo(rod, "DATA_EXTENSO", 100, 9, 90);
    rotulo(rod, QStringLiteral("Responsável pela Entrega"), 0, 24, 80, false);
    campo(rod, "RAZAO_SOCIAL_CLIENTE", 100, 20, 90);
    // Opened after key 0 has been filled, so that the rows belong to this load, and closed only
    // after Execute, which still reads them.
    Q_Ordem_Carregamento->Open();
    framework::TF_Preview F_Preview;
    F_Preview.Execute(RP_Ordem_Carregamento);
    Q_Ordem_Carregamento->Close();
}

// Previews the document for the notes under key 0 whose order category has
// GERA_DOC_SEM_VALIDADE_FISCAL = 1. The method does not fill key 0 itself: the caller must have
// done so, and the list must stay unchanged until the preview returns, because the update after
// printing reads it again.
void TF_Nota_Faturada::ImprimeDocumentoSemValidade()
{
    Q_Doc->Close();
    Q_Doc->Open();
    framework::RelatorioDataSet doc(Q_Doc);
    framework::RelatorioDataSet itens(Q_Item);
    report::Report ppReport_Doc;
    ppReport_Doc.name = QStringLiteral("ppReport_Doc");
    ppReport_Doc.title = QStringLiteral("Documento sem validade fiscal");
    ppReport_Doc.body.dataSourceName = QStringLiteral("ppBDEPipeline_Doc");
    ppReport_Doc.setDataSource(QStringLiteral("ppBDEPipeline_Doc"), &doc);
    ppReport_Doc.setDataSource(QStringLiteral("ppBDEPipeline_Item"), &itens);
    ppReport_Doc.deviceType = report::DeviceType::Screen;
    // Works like the helper of the delivery order, but is bound to ppBDEPipeline_Doc, so field has
    // to be a column alias of Q_Doc.
    auto campo = [](report::Band& b, const char* field, double x, double y, double w, const QString& formato = {}) {
        auto& t = b.add<report::DBText>(QString(), QRectF(x, y, w, 4.5));
        t.dataSource = QStringLiteral("ppBDEPipeline_Doc");
        t.field = QString::fromLatin1(field);
        t.displayFormat = formato;
        t.font.setPointSizeF(9);
    };
    auto rotulo = [](report::Band& b, const QString& texto, double x, double y, double w) {
        auto& l = b.add<report::Label>(QString(), QRectF(x, y, w, 4));
        l.text = texto;
        l.font.setPointSizeF(7);
    };
    report::Band& topo = ppReport_Doc.body.addBand(report::BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 24);
    campo(topo, "RAZAO_SOCIAL_EMPRESA", 30, 0, 130);
    campo(topo, "ENDERECO_EMPRESA", 30, 6, 130);
    campo(topo, "ENDERECO_EMPRESA_2", 30, 11, 130);
    campo(topo, "FONE_EMPRESA", 30, 16, 130);
    rotulo(topo, QStringLiteral("No."), 165, 0, 8);
    campo(topo, "NOTA_SAIDA", 173, 0, 25);
    rotulo(topo, QStringLiteral("Série"), 165, 6, 10);
    campo(topo, "SERIE", 175, 6, 20);
    // Gives each note its own page. The group breaks when SEQUENCIAL_NOTA_SAIDA changes from one
    // row to the next, so the rows of a note would have to stay together if the query ever
    // returned more than one.
    report::Group& grupo = ppReport_Doc.body.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    grupo.newPage = true;
    report::Band& cab = grupo.header();
    cab.height = 26;
    rotulo(cab, QStringLiteral("Destinatário"), 0, 0, 40);
    // Each caption is 4 high and its value starts right under it: 4 + 4 = 8 in the first row and
    // 13 + 4 = 17 in the second. The last value ends at 21.5, within the header's 26.
    rotulo(cab, QStringLiteral("Nome / Razão Social"), 0, 4, 60);
    campo(cab, "RAZAO_SOCIAL_CLIENTE", 0, 8, 110);
    rotulo(cab, QStringLiteral("C N P J / C P F"), 112, 4, 40);
    campo(cab, "CGC_CLIENTE", 112, 8, 45);
    rotulo(cab, QStringLiteral("Data da emissão"), 160, 4, 30);
    campo(cab, "DATA_EMISSAO", 160, 8, 30);
    rotulo(cab, QStringLiteral("Endereço"), 0, 13, 40);
    campo(cab, "ENDERECO_CLIENTE", 0, 17, 90);
    rotulo(cab, QStringLiteral("Município"), 92, 13, 40);
    campo(cab, "CIDADE_CLIENTE", 92, 17, 60);
    rotulo(cab, QStringLiteral("U. F."), 155, 13, 10);
    campo(cab, "UF_CLIENTE", 155, 17, 10);
    // Q_Doc joins no item table, so a note is not repeated per item and this band carries its
    // product total instead of item lines.
    report::Band& d = ppReport_Doc.body.addBand(report::BandKind::Detail, QStringLiteral("ppDetailBand1"), 5);
    rotulo(d, QStringLiteral("Valor Total de Produtos"), 100, 0, 45);
    campo(d, "TOTAL_PRODUTOS", 150, 0, 40, QStringLiteral("#,0.00;-#,0.00"));
    report::Band& rod = grupo.footer();
    rod.height = 14;
    rotulo(rod, QStringLiteral("Transportador / Volumes Transportados"), 0, 0, 80);
    campo(rod, "RAZAO_SOCIAL_TRANSPORTADORA", 0, 5, 100);
    rotulo(rod, QStringLiteral("Peso Bruto"), 110, 5, 20);
    campo(rod, "PESO_BRUTO", 130, 5, 25, QStringLiteral("#,0.00;-#,0.00"));
    rotulo(rod, QStringLiteral("Peso Líquido"), 155, 5, 20);
    campo(rod, "PESO_LIQUIDO", 175, 5, 20, QStringLiteral("#,0.00;-#,0.00"));
    // The lambda captures nothing and uses its own query and the in-list, so it does not depend on
    // this method's local variables.
    ppReport_Doc.afterPrint = [](report::Report&) {
        // Only a real print makes the held-back notes printed.
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        // The category condition repeats the one in Q_Doc and must stay in step with it. If key 0
        // holds notes 1, 2 and 3 and only the category of note 2 has the flag, only note 2 is on
        // the document and only note 2 becomes 'I'.
        q.SQL().setLines({QStringLiteral("UPDATE /*PRG#4492*/ TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'"),
                          QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)"),
                          QStringLiteral("   AND SEQUENCIAL_CATEGORIA_PEDIDO IN (SELECT SEQUENCIAL_CATEGORIA_PEDIDO"),
                          QStringLiteral("        FROM TALVO_VEN.CATEGORIA_PEDIDO WHERE GERA_DOC_SEM_VALIDADE_FISCAL = 1)")});
        q.ExecSQL();
    };
    framework::TF_Preview F_Preview;
    F_Preview.Execute(ppReport_Doc);
    Q_Doc->Close();
}

// Creates the queries behind the prints without opening them. It has to run before any of the
// print methods, which use these pointers without a check.
void TF_Nota_Faturada::criaRelatorios()
{
    // The window is passed as the query's owner, so nothing here deletes it. The object name is
    // the same as that of the member it is assigned to.
    auto consulta = [this](const char* nome, const QStringList& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->SetDatabase(&frame::Data_Base());
        q->SQL().setLines(sql);
        return q;
    };
    Q_Receituario = consulta("Q_Receituario", sqlReceituario(false));
    // One row per item of the notes under key 0. Address, postcode, city and state each fall back
    // on their own from the rural property to the customer, and the driver's name comes from the
    // employee record before the one typed on the load. QUANTIDADE_CONVERTIDA divides for method
    // 'E' and multiplies otherwise: 100 with 20 per box gives 5 or 2000. 'Month' is padded with
    // blanks by Oracle, hence the TRIM, and the language is fixed so that the session's setting
    // cannot change the month's name. The (+) joins keep notes lacking a property, carrier or
    // registered driver.
    Q_Ordem_Carregamento = consulta("Q_Ordem_Carregamento", {
        QStringLiteral("SELECT /*PRG#4492*/ E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CGC CNPJ_EMPRESA,"),
        QStringLiteral("       E.INSCRICAO_ESTADUAL INSCRICAO_EMPRESA, E.FONE FONE_EMPRESA, E.FAX FAX_EMPRESA,"),
        QStringLiteral("       E.ENDERECO || ' ' || E.NUMERO ENDERECO_EMPRESA, E.CEP CEP_EMPRESA, E.CIDADE CIDADE_EMPRESA,"),
        QStringLiteral("       E.UF UF_EMPRESA, RO.SEQUENCIAL_ROMANEIO, RO.DATA_SAIDA DATA_SAIDA_ROMANEIO, RO.PLACA_VEICULO,"),
        QStringLiteral("       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.FONE FONE_CLIENTE, C.CGC CNPJ_CLIENTE,"),
        QStringLiteral("       C.INSCRICAO_ESTADUAL INSCRICAO_CLIENTE,"),
        QStringLiteral("       NVL(PR.ENDERECO, C.ENDERECO || ' ' || C.NUMERO) ENDERECO_PROPRIEDADE,"),
        QStringLiteral("       NVL(PR.CEP, C.CEP) CEP_PROPRIEDADE, NVL(PR.CIDADE, C.CIDADE) CIDADE_PROPRIEDADE,"),
        QStringLiteral("       NVL(PR.UF, C.UF) UF_PROPRIEDADE, PR.COMPLEMENTO ITINERARIO,"),
        QStringLiteral("       T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,"),
        QStringLiteral("       T.ENDERECO ENDERECO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA,"),
        QStringLiteral("       RO.CODIGO_MOTORISTA, NVL(F.NOME, RO.NOME_MOTORISTA) NOME_MOTORISTA, EF.CPF_CNPJ CPF_MOTORISTA,"),
        QStringLiteral("       N.NOTA_SAIDA, P.DESCRICAO DESCRICAO_PRODUTO, I.CODIGO_UNIDADE_MEDIDA DESCRICAO_UNIDADE,"),
        QStringLiteral("       I.QUANTIDADE, DECODE(P.METODO_CONVERSAO, 'E', I.QUANTIDADE / P.QUANTIDADE_CAIXA,"),
        QStringLiteral("                            I.QUANTIDADE * P.QUANTIDADE_CAIXA) QUANTIDADE_CONVERTIDA, P.EMBALAGEM,"),
        QStringLiteral("       TRIM(E.CIDADE) || ', ' || TO_CHAR(RO.DATA_SAIDA, 'DD') || ' de ' ||"),
        QStringLiteral("       TRIM(TO_CHAR(RO.DATA_SAIDA, 'Month', 'NLS_DATE_LANGUAGE=PORTUGUESE')) || ' de ' ||"),
        QStringLiteral("       TO_CHAR(RO.DATA_SAIDA, 'YYYY') DATA_EXTENSO,"),
        QStringLiteral("       TO_CHAR(I.QUANTIDADE) VOLUMES"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P,"),
        QStringLiteral("       TALVO_VEN.ROMANEIO RO, TALVO_FIS.EMPRESA E, TALVO_FIN.CLIENTE C, TALVO_AGR.PROPRIEDADE_RURAL PR,"),
        QStringLiteral("       TALVO_VEN.TRANSPORTADORA T, TALVO_RH.FUNCIONARIO F, TALVO_VEN.ENTIDADE EF"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND N.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO AND RO.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND N.ID_PROPRIEDADE_RURAL = PR.ID_PROPRIEDADE_RURAL (+)"),
        QStringLiteral("   AND N.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA (+)"),
        QStringLiteral("   AND RO.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO (+) AND F.ID_ENTIDADE = EF.ID_ENTIDADE (+)"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)"),
        QStringLiteral(" ORDER BY RO.SEQUENCIAL_ROMANEIO, N.NOTA_SAIDA, P.DESCRICAO"),
    });
    // One row per note, limited to flagged categories and to key 0. LPAD turns note 1234 into
    // 00001234. Carrier and load are outer joined, so a note without them is still printed, with
    // those fields empty. TIPO_FRETE becomes 1 for 'C' and 2 for 'F'; other values give null.
    Q_Doc = consulta("Q_Doc", {
        QStringLiteral("SELECT /*PRG#4492*/ N.SEQUENCIAL_NOTA_SAIDA, LPAD(N.NOTA_SAIDA, 8, '0') NOTA_SAIDA, N.SERIE,"),
        QStringLiteral("       N.DATA_EMISSAO, N.DATA_SAIDA, TO_CHAR(SYSDATE, 'HH24:MI') HORA_SAIDA,"),
        QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.ENDERECO || ' ' || E.NUMERO || ' - ' || E.BAIRRO ENDERECO_EMPRESA,"),
        QStringLiteral("       'CEP ' || E.CEP || '    ' || E.CIDADE || ' - ' || E.UF ENDERECO_EMPRESA_2,"),
        QStringLiteral("       'Fone ' || E.FONE || '    Fax ' || E.FAX FONE_EMPRESA,"),
        QStringLiteral("       C.CODIGO_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE,"),
        QStringLiteral("       C.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, C.ENDERECO ENDERECO_CLIENTE, C.NUMERO NUMERO_CLIENTE,"),
        QStringLiteral("       C.CEP CEP_CLIENTE, C.BAIRRO BAIRRO_CLIENTE, C.CIDADE CIDADE_CLIENTE, C.UF UF_CLIENTE, C.FONE FONE_CLIENTE,"),
        QStringLiteral("       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, T.CGC CNPJ_TRANSPORTADORA,"),
        QStringLiteral("       T.ENDERECO ENDERECO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA,"),
        QStringLiteral("       T.INSCRICAO_ESTADUAL IE_TRANSPORTADORA, DECODE(N.TIPO_FRETE, 'C', 1, 'F', 2) TIPO_FRETE,"),
        QStringLiteral("       RO.PLACA_VEICULO, RO.UF_PLACA, N.QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES, N.MARCA, N.PESO_BRUTO,"),
        QStringLiteral("       N.PESO_LIQUIDO, N.VALOR_TOTAL, N.TOTAL_PRODUTOS"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIS.EMPRESA E, TALVO_FIN.CLIENTE C, TALVO_VEN.TRANSPORTADORA T,"),
        QStringLiteral("       TALVO_VEN.ROMANEIO RO, TALVO_VEN.CATEGORIA_PEDIDO CP"),
        QStringLiteral(" WHERE N.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
        QStringLiteral("   AND N.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA (+)"),
        QStringLiteral("   AND N.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO (+)"),
        QStringLiteral("   AND N.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)"),
        QStringLiteral(" ORDER BY N.NOTA_SAIDA"),
    });
    // Titles of one note, which must be bound before opening. A title belongs to it when its link
    // names the note, or names the note's order and no note at all: the NVL then compares the note
    // with itself. A link of the same order that names another note is left out. The original due
    // date is used only for 'O'; a missing collection type falls to the current one. Without an
    // index value the factor is 1, so 100 stays 100, while an index of 5 gives 500.
    Q_Tit = consulta("Q_Tit", {
        QStringLiteral("SELECT /*PRG#4492*/ T.NUMERO_TITULO NDUP,"),
        QStringLiteral("       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DVENC,"),
        QStringLiteral("       T.VALOR * NVL(TALVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, N.DATA_EMISSAO), 1) VDUP"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA N,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND T.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA (+)"),
        QStringLiteral("   AND (R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA OR (R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"),
        QStringLiteral("        AND NVL(R.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA) = N.SEQUENCIAL_NOTA_SAIDA))"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"),
        QStringLiteral(" ORDER BY T.NUMERO_TITULO"),
    });
    // Items of one note. The billed measure is the quantity for units 'm2' and 'lt' and the weight
    // for the rest: 10 units weighing 50 at price 3 total 30 in 'm2' but 150 in 'kg'. The
    // comparison is case-sensitive and ignores surrounding blanks. The DECODE is written twice
    // because a select list cannot refer to its own alias, so both copies must change together.
    Q_Item = consulta("Q_Item", {
        QStringLiteral("SELECT /*PRG#4492*/ P.CODIGO_PRODUTO, P.DESCRICAO, I.QUANTIDADE, I.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       DECODE(TRIM(I.CODIGO_UNIDADE_MEDIDA), 'm2', I.QUANTIDADE, 'lt', I.QUANTIDADE, I.PESO) PESO,"),
        QStringLiteral("       I.VALOR_UNITARIO, I.CODIGO_SITUACAO_TRIBUTARIA SITUACAO_TRIBUTARIA_ICMS, I.ALIQUOTA_ICMS ALIQUOTA_ICMS_NFE,"),
        QStringLiteral("       DECODE(TRIM(I.CODIGO_UNIDADE_MEDIDA), 'm2', I.QUANTIDADE, 'lt', I.QUANTIDADE, I.PESO) * I.VALOR_UNITARIO"),
        QStringLiteral("           TOTAL_ITEM"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"),
        QStringLiteral(" ORDER BY P.CODIGO_PRODUTO"),
    });
}

} // namespace talvo::invoicing
