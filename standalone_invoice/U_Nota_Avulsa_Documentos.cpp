// The list's document operations: the electronic-document manager, the bank-slip
// options, the trade bill through the configured routine, the release for a new print.

#include "standalone_invoice/U_Nota_Avulsa.h"
#include "edoc/U_eDoc.h"
#include "frame/PrintDispatch.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"

#include <memory>

namespace talvo::standalone_invoice {

// Serves the document buttons of the note list, which work on the current row of Q_Nota_Saida or,
// for notes that are not NFe, on the rows marked in the grid. Ids reach the service-note manager
// and the trade bill through numbered lists, 10 and 0, which are emptied before each filling. The
// trade bill also borrows the text and fields of the hidden F_Nota_Faturada window, so
// criaNotasFaturadas has to run before that button is used.
void TF_Nota_Avulsa::criaNotasFaturadas()
{
    F_Nota_Faturada = new invoicing::TF_Nota_Faturada(this);
    F_Nota_Faturada->hide();
}

void TF_Nota_Avulsa::b_eDocClick(QObject*)
{
    if (!Q_Nota_Saida->Active() || Q_Nota_Saida->IsEmpty()
        || Q_Nota_Saida->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->IsNull()) {
        ui::MessageDlg(QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"),
                       ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
    if (F_Nota_Avulsa_Detalhe->NFeTrasmitidaForaSistema()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor Mervane (eDoc)."),
                       ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
    // Filled by reference in the next call. It starts as null so that the test further down can
    // tell whether a manager was obtained.
    edoc::IImplementsEdoc* gerenciador = nullptr;
    edoc::AbrirGerenciadorEdoc(combo_empresas->KeyValue().toDouble(), gerenciador);
    // The factory keeps its window (it is done with at the next call): dropping the
    // reference is the release. The list is reread also when the manager fails.
    struct Relista {
        db::Query* q;
        ~Relista()
        {
            q->Close();
            q->Open();
        }
    };
    {
        // Built before the null test, so its destructor rereads the list on the early return, on
        // the normal end and when an exception passes.
        Relista relista{Q_Nota_Saida};
        if (!gerenciador)
            return;
        if (Q_Nota_Saida->FieldByName(QStringLiteral("ESPECIE"))->AsString() == QLatin1String("NFe")) {
            gerenciador->gerenciarNFe(Q_Nota_Saida->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger());
        } else {
            // List 10 outlives this call. Without the clearing, ids from an earlier click would go
            // out with the ones marked now.
            frame::LimpaClausulaIn(10);
            // The loop moves the list's own cursor to read each marked row. Both ways out return
            // to this bookmark and free it.
            db::Bookmark atual = Q_Nota_Saida->GetBookmark();
            try {
                for (int i = 0; i < DBGrid1->SelectedRows().Count(); ++i) {
                    Q_Nota_Saida->GotoBookmark(DBGrid1->SelectedRows().Items(i));
                    frame::InsereClausulaIn(10, Q_Nota_Saida->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger());
                }
            } catch (...) {
                Q_Nota_Saida->GotoBookmark(atual);
                Q_Nota_Saida->FreeBookmark(atual);
                throw;
            }
            Q_Nota_Saida->GotoBookmark(atual);
            Q_Nota_Saida->FreeBookmark(atual);
            gerenciador->gerenciarNFSe(10);
        }
    }
}

void TF_Nota_Avulsa::b_imprime_boletoClick(QObject*)
{
    // The factory is a callable that may be empty, so it is tested first. The second pair of
    // parentheses on the next line calls it, and the dialog lives until showModal returns.
    if (!invoicing::fabricaBoletos())
        throw std::runtime_error("TF_Nota_Faturada_Detalhe_Impressao: janela de boletos não disponível");
    std::unique_ptr<invoicing::DialogoBoletos> dialogo = invoicing::fabricaBoletos()();
    dialogo->setEmpresa(combo_empresas->KeyValue().toDouble());
    const bool indice =
        dialogo->abreNotaAvulsa(Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat());
    dialogo->habilitaData(indice, frame::DataServidor().date());
    dialogo->showModal();
}

void TF_Nota_Avulsa::b_imprime_duplicataClick(QObject*)
{
    // The window survives between clicks, so its text and list 0 are both emptied here. Otherwise
    // the previous note would be printed again.
    F_Nota_Faturada->clausula_in.clear();
    frame::LimpaClausulaIn(0);
    F_Nota_Faturada->sql_impressao_duplicata =
        F_Nota_Faturada->query(QStringLiteral("Q_Impressao_Duplicata_MetodoC"))->SQL().Text();
    // Stays null when the list is closed or empty, so no field is read without a row. The text
    // then remains empty and the click ends with the message below.
    const db::Field* chave = Q_Nota_Saida->Active() && !Q_Nota_Saida->IsEmpty()
        ? Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
        : nullptr;
    if (chave && !chave->IsNull()) {
        F_Nota_Faturada->clausula_in += format::FloatToStr(chave->AsFloat());
        frame::InsereClausulaIn(0, chave->AsFloat());
    }
    if (F_Nota_Faturada->clausula_in.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há duplicatas a serem impressas !"), ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
    F_Nota_Faturada->VerificouCondEspeciais = false;
    // The routine takes the address of a base-class pointer. The address of F_Nota_Faturada itself
    // has another type and would not convert, hence this local.
    plugin::PrintForm* forma = F_Nota_Faturada;
    frame::ImprimeRotinaConfigurada(frame::FamiliaImpressao::Duplicata, &forma);
}

void TF_Nota_Avulsa::SpeedButton1Click(QObject*)
{
    if (ui::MessageDlg(QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "), ui::mtConfirmation,
                       {ui::mbYes, ui::mbNo})
        != ui::mrYes)
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral(" update /*PRG #4486*/ talvo_mat.nota_saida "),
                      QStringLiteral("    set situacao = 'G' "),
                      QStringLiteral("  where sequencial_nota_saida = :sequencial_nota_saida ")});
    q.ParamByName(QStringLiteral("sequencial_nota_saida"))
        ->SetValue(Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    q.ExecSQL();
    ui::MessageDlg(QStringLiteral("Processo concluído com sucesso!"), ui::mtInformation, {ui::mbOK});
    // The update went straight to the table, past the open list, which shows the new status after
    // this refresh.
    AtualizaListaNotas();
}

} // namespace talvo::standalone_invoice
