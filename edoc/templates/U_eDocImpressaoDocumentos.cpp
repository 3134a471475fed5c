/*
 * Finds which transport documents exist for the selected CT-e, then previews or prints the kinds
 * left checked. One query lists the candidates: showing the window turns its kinds into enabled
 * check boxes, and executa walks the same rows to run the templates. For a template, the row's
 * CT-e goes under key 17, the data queries are built as named children of the window, the report
 * or the text merge reads them, and a guard frees them. Templates run one after another because
 * they share key 17, CurrentReport and the query names. The selection under key 16 must be in
 * place before the window is shown. Freight letter and fuelling go back to the opening window
 * through origem_.
 */
#include "edoc/templates/U_eDocImpressaoDocumentos.h"

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocServicos.h"
#include "frame/U_RotinasBanco.h"
#include "framework/U_Preview.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>

namespace talvo::edoc {

// Set by abreImpressaoDocumentos while the window is open and cleared by the destructor; it does
// not own the window.
TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos = nullptr;

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kProblemaModelo = QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!");

using dadosmodelo::linhasSql;

// The CT-e of the selection a branch may offer.
const QString kSelecao = QStringLiteral("   AND C.ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 16)\n"
                                        "   AND C.TIPO_CTE IN (0, 3)");
// The user sees the template through its folder's group (equality: "_" and "%" in a
// name must not reach other users' templates).
const QString kAcessoModelo = QStringLiteral("   AND EXISTS (SELECT 1 FROM TALVO.GRUPO_DOCUMENTO_PASTA PASTA, TALVO.GRUPO_DOCUMENTO_USUARIO GRUPO\n"
                                             "                WHERE PASTA.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA\n"
                                             "                  AND GRUPO.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO\n"
                                             "                  AND GRUPO.USUARIO = TRIM(USER))");

// Builds the candidate list from four branches joined by UNION ALL, so all of them must keep the
// same columns in the same order. The two template branches carry the access filter; 'CA' and 'AB'
// have no template, so they return 0 and NULLs and take only the selection filter. ORDER BY 6, 2
// goes by position: ID_CTE is the sixth column and TIPO the second, so the rows of one CT-e stay
// together and its 'CO' comes before its 'DE'.
QString sqlDocumentos()
{
    // ID_CTE must stay first here: five columns precede this group in each branch, which makes it
    // the sixth that ORDER BY counts on.
    const QString colunasCTe = QStringLiteral("C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO");
    // %1, %2 and %3 are filled by a single arg call, so one inserted piece is not searched for the
    // markers of another. The pieces use the aliases C and M, which a branch taking them must
    // define.
    return QStringLiteral(
               "SELECT M.ID_MODELO_DOCUMENTO, 'CO' TIPO, M.NOME_ARQUIVO || '-' || C.ID_CTE NOME_ARQUIVO, M.MODELO,\n"
               "       M.TIPO TIPO_DOCUMENTO, %1\n"
               "  FROM TALVO_FIS.CTE C, TALVO_VEN.PARAMETROS P, TALVO.MODELO_DOCUMENTO M\n"
               " WHERE P.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
               "   AND M.ID_MODELO_DOCUMENTO = P.ID_MODELO_DOCUMENTO_CONTRATO\n"
               "%2\n"
               "   AND EXISTS (SELECT 1 FROM TALVO_FIS.CTE_VIAGEM_PEDIDO VP, TALVO_FIS.CTE_VIAGEM V, TALVO_VEN.TRANSPORTADORA T,\n"
               "                      TALVO_VEN.ENTIDADE SE\n"
               "                WHERE VP.ID_CTE = C.ID_CTE\n"
               "                  AND V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM\n"
               "                  AND NVL(V.SUBCONTRATACAO, 0) = 1\n"
               "                  AND T.ID_ENTIDADE = V.SUBCONTRATADO_ID_ENTIDADE\n"
               "                  AND SE.ID_ENTIDADE = V.SUBCONTRATADO_ID_ENTIDADE\n"
               "                  AND NOT EXISTS (SELECT 1 FROM TALVO_FIS.EMPRESA E WHERE E.CNPJ = SE.CPF_CNPJ))\n"
               "%3\n"
               "UNION ALL\n"
               "SELECT M.ID_MODELO_DOCUMENTO, 'DE' TIPO, M.NOME_ARQUIVO || '-' || C.ID_CTE NOME_ARQUIVO, M.MODELO,\n"
               "       M.TIPO TIPO_DOCUMENTO, %1\n"
               "  FROM TALVO_FIS.CTE C, TALVO_VEN.DOCUMENTOS_TRANSPORTADORA D, TALVO.MODELO_DOCUMENTO M\n"
               " WHERE D.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
               "   AND D.ID_ENTIDADE = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE,\n"
               "                              2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE)\n"
               "   AND M.ID_MODELO_DOCUMENTO = D.ID_MODELO_DOCUMENTO\n"
               "%2\n"
               "   AND NOT EXISTS (SELECT 1 FROM TALVO_FIS.CTE S WHERE S.ID_CTE_SUBSTITUIDO = C.ID_CTE)\n"
               "%3\n"
               "UNION ALL\n"
               "SELECT 0 ID_MODELO_DOCUMENTO, 'CA' TIPO, NULL NOME_ARQUIVO, NULL MODELO, NULL TIPO_DOCUMENTO, %1\n"
               "  FROM TALVO_FIS.CTE C\n"
               " WHERE EXISTS (SELECT 1 FROM TALVO_FIS.CTE_CARTA_FRETE CF\n"
               "                WHERE CF.ID_CTE = C.ID_CTE\n"
               "                  AND NOT EXISTS (SELECT 1 FROM TALVO_VEN.ENTIDADE SC, TALVO_FIS.EMPRESA E\n"
               "                                   WHERE SC.ID_ENTIDADE = CF.SUBCONTRATADO_ID_ENTIDADE\n"
               "                                     AND E.CNPJ = SC.CPF_CNPJ))\n"
               "%2\n"
               "UNION ALL\n"
               "SELECT 0 ID_MODELO_DOCUMENTO, 'AB' TIPO, NULL NOME_ARQUIVO, NULL MODELO, NULL TIPO_DOCUMENTO, %1\n"
               "  FROM TALVO_FIS.CTE C\n"
               " WHERE EXISTS (SELECT 1 FROM TALVO_FIS.CTE_VIAGEM_PEDIDO VP, TALVO_FIS.CTE_VIAGEM_ABASTECIMENTO A\n"
               "                WHERE VP.ID_CTE = C.ID_CTE AND A.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM)\n"
               "%2\n"
               " ORDER BY 6, 2")
        .arg(colunasCTe, kSelecao, kAcessoModelo);
}

// The template's data as the merge reads it: "RBspd_" queries, details under their master.
class FonteDocumentos : public FonteDocumentoTexto {
public:
    // Keeps a reference, so the window must outlive the source; documentoTexto creates it as a
    // local for one document.
    explicit FonteDocumentos(TF_eDocImpressaoDocumentos& j) : janela(j) {}
    // Clears before building because the queries are found by object name: a leftover with the
    // same name could be returned in place of the new one.
    void preparaDados(double modelo) override
    {
        janela.RemoveDadosModelo(modelo);
        janela.CriaDadosModelo(QStringLiteral("D"), modelo);
    }
    // Returns nullptr when the template has no statement of that name.
    db::Query* consultaMestre(const QString& nome) override { return janela.dadosModelo(nome); }
    TF_eDocImpressaoDocumentos& janela;
};

} // namespace

// Hands out a reference to one static function, so a replacement assigned through it holds for all
// later prints, in any window of this class.
std::function<void(report::Report&)>& TF_eDocImpressaoDocumentos::imprimeRelatorio()
{
    static std::function<void(report::Report&)> f = [](report::Report& r) { r.print(); };
    return f;
}

std::function<void(QWidget*, report::Report&)>& TF_eDocImpressaoDocumentos::visualizaRelatorio()
{
    static std::function<void(QWidget*, report::Report&)> f = [](QWidget* dono, report::Report& r) {
        framework::TF_Preview preview(dono);
        preview.Execute(r);
    };
    return f;
}

// Builds the controls and the candidate query but does not open it; FormShow does that, once the
// selection can be read. origem may be null, and then the freight letter and the fuelling
// statement are not run.
TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(QWidget* parent, DocumentosTransporte* origem)
    : framework::TF_Print_Form5(parent), origem_(origem)
{
    setObjectName(QStringLiteral("F_eDocImpressaoDocumentos"));
    SetCaption(QStringLiteral("Impressão de Documentos"));
    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    chkContrato = new dataaware::TCheckBox(QStringLiteral("chkContrato"), QStringLiteral("Contrato Prestação Serviço"), painel);
    chkDeclaracao = new dataaware::TCheckBox(QStringLiteral("chkDeclaracao"), QStringLiteral("Declaração"), painel);
    chkCartaFrete = new dataaware::TCheckBox(QStringLiteral("chkCartaFrete"), QStringLiteral("Carta Frete"), painel);
    chkAbastecimento = new dataaware::TCheckBox(QStringLiteral("chkAbastecimento"), QStringLiteral("Abastecimento Viagem"), painel);
    grade->addWidget(chkContrato, 0, 0);
    grade->addWidget(chkDeclaracao, 1, 0);
    grade->addWidget(chkCartaFrete, 0, 1);
    grade->addWidget(chkAbastecimento, 1, 1);
    formLayout()->addWidget(painel);
    formLayout()->addStretch(1);

    ppQ_Reports = new db::Query(this);
    ppQ_Reports->setObjectName(QStringLiteral("ppQ_Reports"));
    ppQ_Reports->SetDatabaseName(QStringLiteral("Data_Base"));
    ppQ_Reports->SQL().setLines(linhasSql(sqlDocumentos()));
    ppDS_Reports = new dataaware::DataSource(this);
    ppDS_Reports->setObjectName(QStringLiteral("ppDS_Reports"));
    ppDS_Reports->SetDataSet(ppQ_Reports);
    // Created without a Qt owner, since the unique_ptr owns it. Reports know it as "_Reports", the
    // name NovoRelatorioModelo registers.
    pp_Reports = std::make_unique<PipelineModelo>(QStringLiteral("pp_Reports"), QStringLiteral("_Reports"), ppQ_Reports, nullptr);
    resize(517, 263);
    FormCreate(this);
}

TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos()
{
    // The global is cleared only if it still points here, so destroying this window cannot wipe
    // the pointer to another one.
    if (F_eDocImpressaoDocumentos == this)
        F_eDocImpressaoDocumentos = nullptr;
    // The report goes first because it was given pointers to pipelines and queries that are
    // destroyed after it.
    CurrentReport.reset();
}

void TF_eDocImpressaoDocumentos::FormCreate(QObject*)
{
    // The merge editor gets the same directory as the window, so the fallback has to be settled
    // before it is copied.
    DiretorioTemp = GetNomeDiretorioTemp();
    if (DiretorioTemp.isEmpty())
        DiretorioTemp = QStringLiteral("C:\\WINDOWS\\TEMP\\");
    editor.DiretorioTemp = DiretorioTemp;
}

void TF_eDocImpressaoDocumentos::FormShow(QObject* Sender)
{
    framework::TF_Print_Form5::FormShow(Sender);
    // Closed and reopened on each show, so the list follows the selection now under key 16 and not
    // the rows of an earlier one.
    ppQ_Reports->Close();
    ppQ_Reports->Open();
    for (auto* c : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) {
        c->setEnabled(false);
        c->SetChecked(false);
    }
    // A box is enabled and checked when at least one row has its kind. With rows 'CO', 'CO' and
    // 'AB', the contract and fuelling boxes come on and the other two stay disabled; an empty list
    // leaves all four off, and executa then refuses to run.
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
        const QString tipo = ppQ_Reports->FieldByName(QStringLiteral("TIPO"))->AsString();
        dataaware::TCheckBox* c = tipo == QLatin1String("CO")   ? chkContrato
                                  : tipo == QLatin1String("DE") ? chkDeclaracao
                                  : tipo == QLatin1String("CA") ? chkCartaFrete
                                  : tipo == QLatin1String("AB") ? chkAbastecimento
                                                                : nullptr;
        // A kind without a box gives nullptr and is passed over.
        if (c) {
            c->setEnabled(true);
            c->SetChecked(true);
        }
    }
    // Detected here and kept: executa and documentoTexto compare this value with "NENHUM" instead
    // of detecting again.
    Software = EditorOffice::DetectaEditorTexto();
}

void TF_eDocImpressaoDocumentos::B_VisualizaClick(QObject* Sender)
{
    executa(Sender);
}

void TF_eDocImpressaoDocumentos::B_ImprimeClick(QObject* Sender)
{
    executa(Sender);
}

// Runs everything checked, in a fixed order: validation, contract and declaration templates,
// freight letter, fuelling. Both checks come before the first output, so a refused run has printed
// nothing.
void TF_eDocImpressaoDocumentos::executa(QObject* Sender)
{
    // Anything but the preview button means printing, so a call from other code with a different
    // Sender, or none, goes to the printer.
    const bool imprimir = Sender != B_Visualiza;
    if (!chkContrato->Checked() && !chkDeclaracao->Checked() && !chkCartaFrete->Checked() && !chkAbastecimento->Checked()) {
        ui::MessageDlg(QStringLiteral("É Necessário Informar um Tipo de Documento!"), ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    // Looks at all rows, including those of unchecked kinds. One row whose SITUACAO is not "A"
    // while FORMA_EMISSAO is 1 stops the whole run; with any other FORMA_EMISSAO the same SITUACAO
    // passes.
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
        if (ppQ_Reports->FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("A") &&
            ppQ_Reports->FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsInteger() == 1) {
            ui::MessageDlg(QStringLiteral("O CT-e ") + ppQ_Reports->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString() +
                               QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                           ui::mtWarning, {ui::mbOK});
            ui::Abort();
        }
    }
    if (chkContrato->Checked() || chkDeclaracao->Checked()) {
        cont = 0;
        // A preview does not release the editor when it ends, so what it left is released here,
        // before the next templates start.
        editor.LiberaEditorTexto();
        if (Software != QLatin1String("NENHUM"))
            editor.IniciaOpenOffice();
        // The cursor must stay on the current row during the whole pass: documentoTexto reads the
        // template's bytes and file name from it.
        for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
            const QString tipo = ppQ_Reports->FieldByName(QStringLiteral("TIPO"))->AsString();
            if (!((tipo == QLatin1String("CO") && chkContrato->Checked()) ||
                  (tipo == QLatin1String("DE") && chkDeclaracao->Checked())))
                continue;
            const double modelo = ppQ_Reports->FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO"))->AsFloat();
            // Declared outside the try because the choice between report and text comes after it.
            QString tipoDocumento;
            try {
                // Key 17 is emptied before the insert so that it holds exactly one CT-e. For rows
                // 501 and then 502, the second template must find 502 alone, not both.
                frame::LimpaClausulaIn(17);
                frame::InsereClausulaIn(17, int(ppQ_Reports->FieldByName(QStringLiteral("ID_CTE"))->AsInteger()));
                ++cont;
                tipoDocumento = ppQ_Reports->FieldByName(QStringLiteral("TIPO_DOCUMENTO"))->AsString();
            } catch (const std::exception&) {
                // Without its CT-e under key 17 the template would fill another one's.
                ui::Application->MessageBox(kProblemaModelo, kAdvertencia, ui::MB_ICONERROR);
                // Skips just this row. The guard below does not exist yet, and no data query has
                // been built for the row, so there is nothing to free.
                continue;
            }
            // Destroyed at the end of each pass, also when Abort or an error leaves the loop, so
            // the next template starts without these queries. The preview or print call must
            // therefore be done with the data by the time it returns.
            dadosmodelo::RemoveAoFim<TF_eDocImpressaoDocumentos> remove{this, modelo};
            // Only "R" is a report; any other value, an empty one included, is treated as a
            // word-processor template.
            if (tipoDocumento == QLatin1String("R")) {
                if (imprimir)
                    ImprimeRelatorioModelo(modelo);
                else
                    VisualizaRelatorioModelo(modelo);
            } else {
                documentoTexto(modelo, imprimir);
            }
        }
        if (imprimir)
            editor.LiberaEditorTexto();
    }
    // Called once per run, not per CT-e, and outside the template loop: the opening window works
    // out its own documents.
    if (chkCartaFrete->Checked() && origem_)
        origem_->imprimeCartaFrete(imprimir);
    if (chkAbastecimento->Checked() && origem_)
        origem_->previewAbastecimentoViagem(imprimir);
    ui::Application->MessageBox(QStringLiteral("Processo Concluído!"), QStringLiteral(".:: Aviso ::."), ui::MB_ICONINFORMATION);
}

void TF_eDocImpressaoDocumentos::documentoTexto(double modelo, bool imprimir)
{
    // Returns instead of aborting, because report templates later in the same run need no word
    // processor and can still go out.
    if (Software == QLatin1String("NENHUM")) {
        ui::Application->MessageBox(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\r"
                                                   "Verifique a instalação do Microsoft Office ou OpenOffice"),
                                    kAdvertencia, ui::MB_ICONERROR);
        return;
    }
    FonteDocumentos fonte(*this);
    // Taken from the list's current row, so this method is valid only while executa stands on the
    // document's row.
    const QByteArray documento = ppQ_Reports->FieldByName(QStringLiteral("MODELO"))->AsBytes();
    const QString nome = ppQ_Reports->FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString();
    if (!imprimir) {
        editor.PreparaOpenOffice(fonte, modelo, documento, nome, false, true);
        return;
    }
    // Printing: only this document's copies, once each, on the current printer.
    editor.DocOpenOffice.clear();
    // Copies are sent only when the preparation reports success.
    if (editor.PreparaOpenOffice(fonte, modelo, documento, nome, true, true))
        editor.ImprimeCopias(ui::currentPrinterName(), 1);
}

// ---------------------------------------------------------------- data components

void TF_eDocImpressaoDocumentos::CriaDadosModelo(const QString& tipo, double modelo)
{
    // Goes through the statements twice: the first pass checks them all before the second creates
    // anything, so a refused statement leaves no half-built set. Masters come first in this list,
    // so a detail is created after its master.
    auto dados = dadosmodelo::consulta(this, modelo);
    for (dados->First(); !dados->Eof(); dados->Next())
        if (!consultaUnica(dados->FieldByName(QStringLiteral("COMANDO_SQL"))->AsString())) {
            ui::Application->MessageBox(kProblemaModelo, kAdvertencia, ui::MB_ICONERROR);
            ui::Abort();
        }
    for (dados->First(); !dados->Eof(); dados->Next()) {
        const QString nome = dados->FieldByName(QStringLiteral("NOME"))->AsString();
        const QString mestre = dados->FieldByName(QStringLiteral("NOME_MASTER"))->AsString();
        // The window is the parent and the prefix is part of the contract: dadosModelo,
        // masterAfterScroll and RemoveDadosModelo all rely on "RBspd_".
        auto* q = dadosmodelo::novaConsulta(this, QStringLiteral("RBspd_") + nome,
                                            dados->FieldByName(QStringLiteral("COMANDO_SQL"))->AsString());
        if (!mestre.isEmpty()) {
            // A detail's parameters take the master's current row, by column name.
            q->BeforeOpen = [this, mestre](db::DataSet& ds) {
                auto* detalhe = static_cast<db::Query*>(&ds);
                db::Query* m = dadosModelo(mestre);
                if (!m)
                    return;
                // A detail may be opened before its master, so the master is opened here to have a
                // row to read.
                if (!m->Active())
                    m->Open();
                db::ParamList& params = detalhe->Params();
                // With a master row where ID_CTE is 501, the parameter :ID_CTE becomes 501. A
                // parameter that matches no master column keeps its value, and an empty master
                // gives null, so values of an earlier row are not reused.
                for (int i = 0; i < params.Count(); ++i)
                    if (db::Field* f = m->FindField(params[i]->Name()))
                        params[i]->SetValue(m->IsEmpty() ? QVariant() : f->Value());
            };
        } else {
            // Statements without a master get the scroll handler instead; it is what makes their
            // details follow them.
            q->AfterScroll = [this](db::DataSet& ds) { masterAfterScroll(ds); };
        }
        // For kind "R", CurrentReport must already exist, since the pipelines are attached to it;
        // preparaRelatorio creates it first.
        dadosmodelo::liga(this, nome, q, tipo, CurrentReport.get());
    }
}

// Searches direct children only, so a query of the same name deeper in the window's tree is not
// picked up.
db::Query* TF_eDocImpressaoDocumentos::dadosModelo(const QString& nome) const
{
    return findChild<db::Query*>(QStringLiteral("RBspd_") + nome, Qt::FindDirectChildrenOnly);
}

// Finds the detail names in the database and reopens those built here; reopening fires their
// BeforeOpen, which copies the master's new values.
void TF_eDocImpressaoDocumentos::masterAfterScroll(db::DataSet& mestre)
{
    // Drops the six characters of "RBspd_": "RBspd_ITENS" gives "ITENS". The number must change
    // with the prefix.
    const QString nome = mestre.objectName().mid(6);
    // Errors end here, so a detail that cannot be read does not interrupt the master's own move.
    try {
        db::Query q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // Matches on the master's name alone, across templates. DISTINCT merges a detail name that
        // several templates use, and a name with no query in this window is skipped below.
        // Statements with a nonzero PESQUISA are left out.
        q.SQL().setLines({QStringLiteral("SELECT DISTINCT Q.NOME"),
                          QStringLiteral("  FROM TALVO.MODELO_DOCUMENTO_QUERY Q, TALVO.MODELO_DOCUMENTO_QUERY QM"),
                          QStringLiteral(" WHERE QM.ID_MODELO_DOCUMENTO_QUERY = Q.ID_QUERY_MASTER"),
                          QStringLiteral("   AND NVL(Q.PESQUISA,0) = 0"),
                          QStringLiteral("   AND QM.NOME = :NOME")});
        q.ParamByName(QStringLiteral("NOME"))->SetAsString(nome);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            db::Query* detalhe = dadosModelo(q.Fields()[0]->AsString());
            if (!detalhe)
                continue;
            // Reopened: its parameters read the master's new row.
            detalhe->Close();
            detalhe->Open();
        }
    } catch (const std::exception&) {
    }
}

void TF_eDocImpressaoDocumentos::RemoveDadosModelo(double modelo)
{
    // The prefix must be the one CriaDadosModelo used, or the queries would not be found. Without
    // a report the last argument is null.
    dadosmodelo::remove(this, modelo, QStringLiteral("RBspd_"), CurrentReport.get());
}

// ---------------------------------------------------------------- reports

void TF_eDocImpressaoDocumentos::NovoRelatorioModelo()
{
    // Replaces and frees the previous report, so components attached to that one must be removed
    // before this call.
    CurrentReport = std::make_unique<report::Report>();
    CurrentReport->setDataSource(pp_Reports->UserName, pp_Reports.get());
}

// The order matters: old components are removed while the report they belong to still exists, then
// the new report is created, then the queries and pipelines are attached to it, and the layout is
// loaded last, with its data sources already known.
void TF_eDocImpressaoDocumentos::preparaRelatorio(double modelo)
{
    RemoveDadosModelo(modelo);
    NovoRelatorioModelo();
    CriaDadosModelo(QStringLiteral("R"), modelo);
    db::Query m;
    m.SetDatabaseName(QStringLiteral("Data_Base"));
    m.SQL().setLines({QStringLiteral("SELECT DESCRICAO, MODELO FROM TALVO.MODELO_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = :1")});
    // The placeholder :1 is a parameter named "1", so it is set by that name.
    m.ParamByName(QStringLiteral("1"))->SetAsFloat(modelo);
    m.Open();
    // The template's data components already exist here; when executa made the call, its guard
    // frees them as Abort unwinds.
    if (m.IsEmpty()) {
        ui::Application->MessageBox(kProblemaModelo, kAdvertencia, ui::MB_ICONERROR);
        ui::Abort();
    }
    CurrentReport->loadTemplate(m.FieldByName(QStringLiteral("MODELO"))->AsBytes());
    CurrentReport->name = m.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
}

void TF_eDocImpressaoDocumentos::VisualizaRelatorioModelo(double modelo)
{
    preparaRelatorio(modelo);
    // Set after preparaRelatorio, which replaces CurrentReport; set earlier, it would go to the
    // old object.
    CurrentReport->deviceType = report::DeviceType::Screen;
    visualizaRelatorio()(this, *CurrentReport);
}

void TF_eDocImpressaoDocumentos::ImprimeRelatorioModelo(double modelo)
{
    preparaRelatorio(modelo);
    CurrentReport->deviceType = report::DeviceType::Printer;
    imprimeRelatorio()(*CurrentReport);
}

// Blocks until the window closes. The unique_ptr then destroys it although dono is its Qt parent,
// so windows do not pile up under a long-lived owner, and the destructor resets the global set
// here.
void abreImpressaoDocumentos(QWidget* dono, DocumentosTransporte& origem)
{
    auto janela = std::make_unique<TF_eDocImpressaoDocumentos>(dono, &origem);
    F_eDocImpressaoDocumentos = janela.get();
    janela->ShowModal();
}

void registrarImpressaoDocumentos()
{
    // The adapter is a local of the lambda and the window keeps a pointer to it. That holds
    // because the call below is modal and destroys the window before the adapter goes out of
    // scope.
    mostrarImpressaoDocumentos = [](TF_eDoc& dono) {
        DocumentosTransporteDe<TF_eDoc> origem(dono);
        abreImpressaoDocumentos(&dono, origem);
    };
}

} // namespace talvo::edoc
