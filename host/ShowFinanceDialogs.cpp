#include "host/ShowFinanceDialogs.h"

#include "host/BusinessWindows.h"
#include "host/RepasseDialogos.h"

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/ReciboPagarSql.h"
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "finance/receivables/banks/U_Banco.h"
#include "finance/receivables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/receivables/banks/U_Detalhe_Banco_Cheque.h"
#include "finance/receivables/banks/U_Instrucao_Titulo.h"
#include "finance/receivables/banks/U_TipoCodBar.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "finance/receivables/titles/RegrasBoletoTitulo.h"
#include "finance/receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_RotinasBanco.h"
#include "frame_windows/U_Notify.h"
#include "frame_windows/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/PesquisasGlobais.h"
#include "finance/receivables/slips/U_Nota_Faturada_Detalhe_Impressao.h"
#include "invoice_maintenance/C_PesquisaGlobalXE.h"
#include "invoicing/U_AtualizaObservacaoNota.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Fiscal_Cancela.h"
#include "invoice_maintenance/ItensNotaFiscal.h"
#include "invoice_maintenance/U_Consultar_Eventos_NFe.h"
#include "invoice_maintenance/U_HistoricoAlteracaoNFSaida.h"
#include "invoice_maintenance/U_NotasFiscais.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"
#include "invoice_maintenance/U_NotasFiscaisTributacaoDetalhe.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronica.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronicaDetalhe.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronicaImpressao.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogBackend.h"
#include "platform/ui/Guard.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>

#include <functional>
#include <map>

namespace talvo::host {
namespace {

using Factory = std::function<QWidget*()>;

// Thrown at the modal run of the dialog looked for: what the opener does after the run
// (a cancel, a reread) is left out, the dialog stays as the opener filled it.
struct NaExecucaoModal {};

template <class Dialogo>
class ParaNoModal : public RepasseDialogos {
public:
    void runModal(QWidget& w) override
    {
        if (auto* d = dynamic_cast<Dialogo*>(&w); d && !aberto) {
            aberto = d;
            throw NaExecucaoModal{};
        }
        anterior_.runModal(w);
    }

    Dialogo* aberto = nullptr;
};

// Runs the opener's step (a button's) up to the modal run of the dialog it opens.
template <class Dialogo>
Dialogo* ateOModal(const std::function<void()>& passo)
{
    ParaNoModal<Dialogo> para;
    ui::guarded([&] {
        try {
            passo();
        } catch (const NaExecucaoModal&) {
        }
    });
    return para.aberto;
}

// The dialog on screen as a window of its own; when it goes, the opener's pointer to it
// is cleared and the opener (with the windows behind it) goes too.
template <class Dialogo, class Membro = Dialogo>
QWidget* levandoODono(Dialogo* dialogo, QObject* dono, Membro** membro = nullptr)
{
    if (!dialogo) {
        if (auto* w = qobject_cast<QWidget*>(dono))
            return w;
        return nullptr;
    }
    dialogo->setParent(nullptr, dialogo->windowFlags() | Qt::Window);
    QObject::connect(dialogo, &QObject::destroyed, dono, [dono, membro] {
        if (membro)
            *membro = nullptr;
        dono->deleteLater();
    });
    return dialogo;
}

template <class Janela>
Janela* abre(const char* nome)
{
    return dynamic_cast<Janela*>(createBusinessWindow(QString::fromLatin1(nome), nullptr));
}

// ---- banks

// A cheque-layout field editor of Banco do Brasil, over the bank list's row, as its
// button on the cheque page makes it.
template <class Editor>
QWidget* editorCheque()
{
    auto* banco = abre<finance::TF_Banco_Detalhe>("TF_Banco_Detalhe.Cheque");
    if (!banco)
        return nullptr;
    return levandoODono(new Editor(banco, banco->DBEdit1->GetDataSource()), banco);
}

// The bar-code type editor of Bradesco's first type and, from it, the slip field of its
// layout ("Modifica").
QWidget* configBoleto()
{
    auto* tipo = abre<finance::TF_TipoCodBar>("TF_TipoCodBar");
    if (!tipo)
        return nullptr;
    auto* campo = ateOModal<finance::TF_Config_Boleto>([&] {
        tipo->ChamaCadastroConfigBoleto(tipo->Q_Config_Boleto->IsEmpty() ? tipo->bt_Adiciona : tipo->bt_Modifica);
    });
    return levandoODono(campo, tipo, &tipo->F_Config_Boleto);
}

// The copy of Bradesco's first bar-code type to another bank, as "Copiar" fills it.
QWidget* copiaConfigBoleto()
{
    auto* banco = abre<finance::TF_Banco_Detalhe>("TF_Banco_Detalhe.TiposCodBar");
    if (!banco)
        return nullptr;
    auto* copia = new finance::TF_Copia_Config_Boleto(banco);
    ui::guarded([&] {
        db::DataSet& b = *banco->MainTable;
        db::Query& t = *banco->Q_TipoCodBar;
        const QVariant tipo = t.FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->Value();
        copia->codigoBancoOrigem = b.FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat();
        copia->idTipoCodBarOrigem = tipo.toDouble();
        copia->L_BancoOrigem->setText(b.FieldByName(QStringLiteral("CODIGO_BANCO"))->AsString() + QStringLiteral(" - ")
                                      + b.FieldByName(QStringLiteral("NOME"))->AsString());
        copia->L_TipoCodBarOrigem->setText(tipo.toString() + QStringLiteral(" - ")
                                           + t.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
    });
    return levandoODono(copia, banco);
}

// A statement-history row of Banco do Brasil ("Modifica", or "Adiciona" on none).
QWidget* extratoBancario()
{
    auto* banco = abre<finance::TF_Banco_Detalhe>("TF_Banco_Detalhe");
    if (!banco)
        return nullptr;
    auto* linha = ateOModal<finance::TF_Banco_Detalhe_Extrato_Bancario>([&] {
        if (banco->Q_HistConcBanco->IsEmpty())
            banco->b_adicionaClick();
        else
            banco->b_modificaClick();
    });
    return levandoODono(linha, banco, &banco->F_Banco_Detalhe_Extrato_Bancario);
}

// ---- receivables

// The complement of the instruction the goods-return wizard gives the title of demo order 1.
QWidget* instrucaoDetalhe()
{
    auto* janela = abre<finance::TF_Instrucao_Titulo>("TF_Instrucao_Titulo.Devolucao");
    if (!janela)
        return nullptr;
    auto* detalhe = ateOModal<finance::TF_Instrucao_Titulo_Detalhe>([&] {
        janela->FormShow(janela);
        janela->b_adicionaClick();
    });
    return levandoODono(detalhe, janela, &janela->F_Detalhe);
}

// A new destination title of the conversion of demo title 102 ("Adiciona").
QWidget* conversaoDetalhe()
{
    auto* conversao = abre<finance::TF_Recebimento_Titulo_Conversao>("TF_Recebimento_Titulo_Conversao");
    if (!conversao)
        return nullptr;
    auto* detalhe = ateOModal<finance::TF_Recebimento_Titulo_Conversao_Detalhe>([&] { conversao->b_adicionaClick(); });
    return levandoODono(detalhe, conversao);
}

// The title editor over a demo title of the list (every state), in edit state, shown as
// "Altera" shows it; the list goes with it.
finance::TF_Titulo_Receber_Novo_Detalhe* editorReceber(double chave)
{
    auto* lista = new finance::TF_Titulo_Receber_Novo();
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    auto* editor = lista->F_Detalhe;
    ui::guarded([&] {
        lista->B_PesquisaClick(nullptr);
        lista->Q_Titulo_Receber->Locate(QStringLiteral("CHAVE"), chave);
        lista->Q_Titulo_Receber->Edit();
        editor->FormShow(editor);
    });
    QObject::connect(editor, &QObject::destroyed, lista, [lista] {
        lista->F_Detalhe = nullptr;
        lista->deleteLater();
    });
    return editor;
}

// An instruction of demo title 8 on the instructions page ("Modifica").
QWidget* instrucaoReceber()
{
    auto* editor = editorReceber(8);
    auto* instrucao = ateOModal<finance::TF_Titulo_Receber_Novo_Detalhe_Instrucao>([&] {
        editor->PageControl1->setCurrentWidget(editor->TabSheet5);
        editor->b_mod_InstrucaoClick(editor->b_mod_Instrucao);
    });
    return levandoODono(instrucao, editor, &editor->F_Titulo_Receber_Novo_Detalhe_Instrucao);
}

// The remark of demo title 8's instruction, read only, as a double click on its row shows it.
QWidget* observacaoInstrucao()
{
    auto* editor = editorReceber(8);
    editor->PageControl1->setCurrentWidget(editor->TabSheet5);
    auto* observacao = new finance::TF_Titulo_Receber_Novo_Observacao_Instrucao(editor, editor->DSQ_Instrucao_Titulo);
    observacao->DBMemo1->SetReadOnly(true);
    return levandoODono(observacao, editor);
}

// The demo user's follow-up comment of title 9 ("Modifica" on the comments page).
QWidget* acompanhamento()
{
    auto* editor = editorReceber(9);
    auto* comentario = ateOModal<finance::TF_Acompanhamento_Titulo_Receber>([&] {
        editor->PageControl1->setCurrentWidget(editor->TabSheet6);
        // the comment the demo's user wrote: only its author may change it
        editor->Q_Comentario->Locate(QStringLiteral("USUARIO"), frame::UsuarioBanco());
        editor->b_mod_comentarioClick(editor->b_mod_comentario);
    });
    return levandoODono(comentario, editor, &editor->F_Acompanhamento_Titulo_Receber);
}

// The slip print of demo title 8302 from its slip page ("Atualizar"), with the title's
// discount option as its sales parameters give it.
QWidget* boletoTitulo()
{
    QWidget* vitrine = createBusinessWindow(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe.TabBoleto"), nullptr);
    auto* editor = vitrine->findChild<finance::TF_Titulo_Receber_Novo_Detalhe*>();
    if (!editor)
        return vitrine;
    auto* janela = new finance::TF_Titulo_Receber_Novo_Detalhe_Boleto(editor);
    editor->F_Titulo_Receber_Novo_Detalhe_Boleto = janela;
    ui::guarded([&] {
        janela->setSequencialTitulo(8302);
        janela->habilitaOpcaoValorDocumento(
            editor->Q_ParametrosVenda->Active() && !editor->Q_ParametrosVenda->IsEmpty()
            && editor->Q_ParametrosVenda->FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"))->AsInteger() == 1);
    });
    return levandoODono(janela, vitrine, &editor->F_Titulo_Receber_Novo_Detalhe_Boleto);
}

// The title the substitute slip of demo title 8303 generated, as "Detalhe" shows it.
QWidget* boletoVisualiza()
{
    auto* complementar = abre<finance::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
        "TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar");
    if (!complementar)
        return nullptr;
    finance::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza* janela = nullptr;
    ui::guarded([&] {
        db::Query* q = complementar->Q_TituloReceberGerado;
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsFloat(8303);
        q->Open();
        janela = new finance::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(complementar,
                                                                              complementar->DS_TituloReceberGerado);
    });
    return levandoODono(janela, complementar);
}

// The e-mail of demo title 8's slip to its customer, as the slip page's "Envia" prepares it
// once asked to: the slip's file attached, the tags of the title's entity, the company's text.
QWidget* notificacaoBoleto()
{
    auto* editor = editorReceber(8);
    frame::TF_Notify* notifica = nullptr;
    ui::guarded([&] {
        editor->PageControl1->setCurrentWidget(editor->TabBoleto);
        db::Query* boletos = editor->qryTituloReceberBoleto;
        if (!boletos->Active() || boletos->IsEmpty())
            return;
        boletos->First();
        const QString nome = finance::NomeArquivoBoletoTemporario(
            boletos->FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString(),
            boletos->FieldByName(QStringLiteral("ID_TITULO_RECEBER_BOLETO"))->AsFloat());
        const QString caminho = QDir(QDir::tempPath()).filePath(nome);
        {
            QFile arquivo(caminho);
            if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
                arquivo.write(boletos->FieldByName(QStringLiteral("BOLETO_IMPRESSO"))->AsBytes());
        }
        notifica = new frame::TF_Notify(editor);
        notifica->gerenciarNotificacoes(1, QStringLiteral("TALVO_VEN.ENTIDADE"), {editor->EntidadeAvisoBoleto(nome)},
                                        editor->MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value().toDouble(),
                                        true);
        frame::TAnexo anexo;
        anexo.caminhoArquivo = caminho;
        anexo.nomeArquivo = nome;
        anexo.tamanhoArquivo = frame::getTamanhoArquivoFormatado(caminho);
        notifica->adicionarAnexo(anexo, 0);
        db::Query* parametro = editor->Q_Parametro;
        if (parametro->Active() && !parametro->IsEmpty()
            && parametro->FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO"))->AsInteger() == 1) {
            const QVariant texto = parametro->FieldByName(QStringLiteral("ID_AUTO_TEXTO"))->Value();
            const QString condicao = QStringLiteral("id_processo_notificacao = 1");
            notifica->edtAssunto->setText(frame::BuscaCampoTabela(QStringLiteral("talvo.auto_texto"), QStringLiteral("assunto"),
                                                                  QStringLiteral("id_auto_texto"), condicao, texto)
                                              .toString());
            notifica->meMensagens->appendPlainText(frame::BuscaCampoTabela(QStringLiteral("talvo.auto_texto"),
                                                                           QStringLiteral("mensagem"),
                                                                           QStringLiteral("id_auto_texto"), condicao, texto)
                                                       .toString());
        }
    });
    return levandoODono(notifica, editor);
}

// ---- payables

// The payable title editor over a demo title of the list (open and paid ticked), in edit
// state, as "Altera" opens it; the list goes with it.
finance::payables::TF_Titulo_Pagar_Detalhe* editorPagar(double chave)
{
    auto* lista = new finance::payables::TF_Titulo_Pagar();
    auto* editor = lista->F_Titulo_Pagar_Detalhe;
    ui::guarded([&] {
        lista->show();
        lista->CheckBox2->setChecked(true);
        lista->B_PesquisaClick(lista->B_Pesquisa);
        lista->Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave);
        lista->hide();
        lista->Q_TituloPagar->Edit();
        editor->AtivaOuDesativa = true;
        editor->FormShow(editor);
    });
    QObject::connect(editor, &QObject::destroyed, lista, [lista] {
        lista->F_Titulo_Pagar_Detalhe = nullptr;
        lista->deleteLater();
    });
    return editor;
}

// The payment date the receipts of the demo's paid titles ask for, as "&Recibo" asks it
// for the layouts printed on a payment date: the last payment of the current title.
QWidget* dataPagamento()
{
    auto* lista = abre<finance::payables::TF_Titulo_Pagar>("TF_Titulo_Pagar.Recibo");
    if (!lista)
        return nullptr;
    finance::payables::TF_Titulo_Pagar_DataPagamento* data = nullptr;
    ui::guarded([&] {
        finance::payables::TF_Titulo_Pagar_DataPagamento& d = *lista->F_Titulo_Pagar_DataPagamento;
        db::Query* t = lista->Q_TituloPagar;
        frame::LimpaClausulaIn(0);
        dataaware::TBookmarkList& marcados = lista->DBGrid1->SelectedRows();
        const db::Bookmark atual = t->GetBookmark();
        std::vector<db::Bookmark> linhas;
        for (int i = 0; i < marcados.Count(); ++i)
            linhas.push_back(marcados.Items(i));
        for (const db::Bookmark& b : linhas) {
            t->GotoBookmark(b);
            frame::InsereClausulaIn(0, t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat());
        }
        t->GotoBookmark(atual);
        for (db::Query* q : {d.Q_Empresa_Report, d.Q_Firma}) {
            q->Close();
            q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(t->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
            q->Open();
        }
        const QVariant ultimo = finance::payables::apoio::valorConsulta(
            finance::payables::sqlUltimoPagamento().join(u'\n'),
            {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Value()}});
        d.SetDataPagamento(ultimo.toDateTime().date());
        data = ateOModal<finance::payables::TF_Titulo_Pagar_DataPagamento>([&] { d.Pergunta(); });
    });
    return levandoODono(data, lista, &lista->F_Titulo_Pagar_DataPagamento);
}

// The editor's dialogs over the demo title that has rows of theirs: a member dialog up
// to its modal run.
template <class Dialogo>
QWidget* dialogoPagar(double chave, Dialogo* finance::payables::TF_Titulo_Pagar_Detalhe::*membro,
                      void (finance::payables::TF_Titulo_Pagar_Detalhe::*botao)(QObject*))
{
    auto* editor = editorPagar(chave);
    auto* dialogo = ateOModal<Dialogo>([&] { (editor->*botao)(nullptr); });
    return levandoODono(dialogo, editor, &(editor->*membro));
}

// The attachments of the entry invoice of demo title 3, as "Anexos da Nota" lists them.
QWidget* anexosNotaEntrada()
{
    auto* editor = editorPagar(3);
    auto* janela = new finance::payables::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada();
    ui::guarded([&] {
        janela->Q_NotaEntradaAnexos->Close();
        janela->Q_NotaEntradaAnexos->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
            ->SetValue(editor->Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value());
        janela->Q_NotaEntradaAnexos->Open();
    });
    return levandoODono(janela, editor);
}

// The due dates of the entry invoice of demo title 3.
QWidget* vencimentosNotaEntrada()
{
    auto* editor = editorPagar(3);
    auto* janela = new finance::payables::TF_Titulo_Pagar_Vencimentos_Notas_Entrada();
    ui::guarded([&] {
        janela->pb_Sequencial_Nota_Entrada =
            editor->Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger();
    });
    return levandoODono(janela, editor);
}

// The remark of demo title 4's occurrence, as a click on its remark cell shows it.
QWidget* ocorrenciaPagar()
{
    auto* editor = editorPagar(4);
    auto* janela = new finance::payables::TF_Titulo_Pagar_Ocorrencia();
    ui::guarded([&] {
        db::Query* h = editor->Q_HistoricoOcorrencia;
        if (!h->Active())
            h->Open();
        janela->mObservacao->Lines().Add(h->FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR"))->AsString());
    });
    return levandoODono(janela, editor);
}


// ---- invoice maintenance

// The invoice-maintenance list over the notes in every situation of the last `dias`
// days, on the note asked for, hidden behind the windows it opens.
invoice_maintenance::TF_NotasFiscais* listaNotas(double sequencialNota, int dias)
{
    auto* lista = new invoice_maintenance::TF_NotasFiscais();
    ui::guarded([&] {
        lista->show();
        for (QCheckBox* c : {lista->CkbEmEmissao, lista->CkbEmitidas, lista->CkbCanceladas, lista->CkbDenegadas})
            c->setChecked(true);
        lista->VuvoduDateTimeEdit1->setDate(QDate::currentDate().addDays(-dias));
        lista->B_LocalizaClick(nullptr);
        lista->Query1->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), sequencialNota);
        lista->hide();
    });
    return lista;
}

// The note's editor as "Altera" opens it, its pages read as on showing. The grid lists only
// the notes with an access key; the editor opens on the list's row of any note, as "Altera"
// does once the grid's row is found there.
invoice_maintenance::TF_NotasFiscaisDetalhe* editorNota(double sequencialNota, int dias)
{
    auto* lista = listaNotas(sequencialNota, dias);
    auto* editor = ateOModal<invoice_maintenance::TF_NotasFiscaisDetalhe>([&] {
        db::Query* notas = lista->MainTable;
        if (!notas->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), sequencialNota) || !lista->F_NotasFiscaisDetalhe)
            return;
        lista->F_NotasFiscaisDetalhe->AlteraRegistro(notas);
    });
    if (!editor) {
        delete lista;
        return nullptr;
    }
    ui::guarded([&] { editor->FormShow(editor); });
    editor->setParent(nullptr, editor->windowFlags() | Qt::Window);
    QObject::connect(editor, &QObject::destroyed, lista, [lista] {
        lista->F_NotasFiscaisDetalhe = nullptr;
        lista->deleteLater();
    });
    return editor;
}

// An item of the note in its item window ("Modifica" on the items page of its kind).
QWidget* itemNota(double sequencialNota, int dias, invoice_maintenance::TF_ItemNotaFiscalDetalhe* invoice_maintenance::TF_NotasFiscaisDetalhe::*janela,
                  void (invoice_maintenance::TF_NotasFiscaisDetalhe::*botao)(QObject*))
{
    auto* editor = editorNota(sequencialNota, dias);
    if (!editor)
        return nullptr;
    auto* item = ateOModal<invoice_maintenance::TF_ItemNotaFiscalDetalhe>([&] { (editor->*botao)(nullptr); });
    return levandoODono(item, editor, &(editor->*janela));
}

// A tax row of today's authorised note 9701 ("Modifica", or "Adiciona" on none).
QWidget* tributacaoNota()
{
    auto* editor = editorNota(9701, 0);
    if (!editor)
        return nullptr;
    auto* tributacao = ateOModal<invoice_maintenance::TF_NotasFiscaisTributacaoDetalhe>([&] {
        if (editor->Q_Tributacao_Saida->IsEmpty())
            editor->B_Adiciona_TribClick(nullptr);
        else
            editor->B_Modifica_TribClick(nullptr);
    });
    return levandoODono(tributacao, editor, &editor->F_NotasFiscaisTributacaoDetalhe);
}

// The change history of note 104, as the list's "Histórico" shows it.
QWidget* historicoNota()
{
    auto* lista = listaNotas(104, 30);
    auto* janela = new invoice_maintenance::TF_HistoricoAlteracaoNFSaida(lista);
    janela->SetSequencialNota(104);
    return levandoODono(janela, lista);
}

// The events of NF-e 102 (note 104), as the list's "Eventos" shows them.
QWidget* eventosNota()
{
    auto* janela = new invoice_maintenance::TF_Consultar_Eventos_NFe();
    invoice_maintenance::F_Consultar_Eventos_NFe = janela;
    ateOModal<invoice_maintenance::TF_Consultar_Eventos_NFe>([&] { janela->ConsultaEventosNFe(102); });
    return janela;
}

// The correction letters of NF-e 9701 through the fiscal kit's component, as a company that
// sends them natively opens them.
QWidget* cartasComponente()
{
    auto* janela = new invoice_maintenance::TF_CartaCorrecaoEletronicaComponente();
    invoice_maintenance::F_CartaCorrecaoEletronicaComponente = janela;
    ateOModal<invoice_maintenance::TF_CartaCorrecaoEletronicaComponente>([&] {
        qint16 quantidade = 0;
        janela->gerenciarCCE(9701, quantidade);
    });
    return janela;
}

// A new correction letter of NF-e 9701 ("Novo") and the print of its letters ("Imprime").
QWidget* cartaDetalhe()
{
    auto* cartas = createBusinessWindow(QStringLiteral("TF_CartaCorrecaoEletronica"), nullptr);
    auto* janela = dynamic_cast<invoice_maintenance::TF_CartaCorrecaoEletronica*>(cartas);
    if (!janela)
        return cartas;
    // as the list's "Carta Correção" names the letters window it opens
    invoice_maintenance::F_CartaCorrecaoEletronica = janela;
    auto* detalhe = ateOModal<invoice_maintenance::TF_CartaCorrecaoEletronicaDetalhe>([&] { janela->B_NovoClick(nullptr); });
    return levandoODono(detalhe, janela, &invoice_maintenance::F_CartaCorrecaoEletronicaDetalhe);
}

QWidget* cartaImpressao()
{
    auto* cartas = createBusinessWindow(QStringLiteral("TF_CartaCorrecaoEletronica"), nullptr);
    auto* janela = dynamic_cast<invoice_maintenance::TF_CartaCorrecaoEletronica*>(cartas);
    if (!janela)
        return cartas;
    // as the list's "Carta Correção" names the letters window it opens
    invoice_maintenance::F_CartaCorrecaoEletronica = janela;
    auto* impressao = new invoice_maintenance::TF_CartaCorrecaoEletronicaImpressao();
    invoice_maintenance::F_CartaCorrecaoEletronicaImpressao = impressao;
    impressao->v_cte = 0;
    ui::guarded([&] { impressao->vEmpresa = janela->Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger(); });
    return levandoODono(impressao, janela, &invoice_maintenance::F_CartaCorrecaoEletronicaImpressao);
}

// ---- the framework's windows and the remaining dialogs

// The first note of the billing window's load, as its buttons see it.
invoicing::TF_Nota_Faturada* notasDaCarga()
{
    auto* notas = dynamic_cast<invoicing::TF_Nota_Faturada*>(
        createBusinessWindow(QStringLiteral("TF_Nota_Faturada"), nullptr));
    if (notas)
        ui::guarded([&] { notas->FormShow(notas); });
    return notas;
}

template <class Dialogo>
QWidget* dialogoDaCarga()
{
    auto* notas = notasDaCarga();
    if (!notas)
        return nullptr;
    Dialogo* janela = nullptr;
    ui::guarded([&] { janela = new Dialogo(*notas); });
    return levandoODono(janela, notas);
}

// A library's own search window: when the one shown goes, the library makes a new one, as
// its start-up did, for the windows that search after it.
template <class Pesquisa>
QWidget* pesquisaDaBiblioteca(Pesquisa*& global, QWidget* dono, const std::function<void()>& busca)
{
    Pesquisa* janela = ateOModal<Pesquisa>(busca);
    if (!janela || janela != global)
        return levandoODono(janela, dono);
    janela->setParent(nullptr, janela->windowFlags() | Qt::Window);
    QObject::connect(janela, &QObject::destroyed, dono, [dono, &global] {
        global = nullptr;
        framework::CriaPesquisasGlobais();
        dono->deleteLater();
    });
    return janela;
}

// The banks of the demo in the first-generation search, as the bank-slip print options'
// bank button asks for one.
QWidget* pesquisaGlobal()
{
    QWidget* opcoes = createBusinessWindow(QStringLiteral("TF_Nota_Faturada_Detalhe_Impressao"), nullptr);
    auto* janela = dynamic_cast<finance::TF_Nota_Faturada_Detalhe_Impressao*>(opcoes);
    if (!janela)
        return opcoes;
    return pesquisaDaBiblioteca(framework::F_PesquisaGlobal, janela, [&] { janela->b_bancoClick(nullptr); });
}

// The commitments of the cost split of demo title 3 in the second-generation search.
QWidget* pesquisaGlobal2()
{
    auto* editor = editorPagar(3);
    auto* custo = ateOModal<finance::payables::TF_Titulo_Pagar_Detalhe_Custo>([&] { editor->b_modificaClick(nullptr); });
    if (!custo)
        return editor;
    return pesquisaDaBiblioteca(framework::F_PesquisaGlobal2, editor, [&] { custo->b_empenhoClick(nullptr); });
}

// The indexes in the fifth-generation search, as the button of the index field of
// note 9701's editor asks for one.
QWidget* pesquisaGlobal5()
{
    auto* editor = editorNota(9701, 0);
    if (!editor)
        return nullptr;
    return pesquisaDaBiblioteca(framework::F_PesquisaGlobal5, editor, [&] { editor->b_indice->Click(); });
}

// The same look-up in the invoice-maintenance library's own generation, as its start-up
// makes it.
QWidget* pesquisaGlobalXE()
{
    auto* janela = new invoice_maintenance::TF_PesquisaGlobalXE();
    ateOModal<invoice_maintenance::TF_PesquisaGlobalXE>([&] {
        janela->Open(QStringLiteral("SELECT /*PRG #6753*/ descricao \"Descrição\", codigo_indice \"Código\" FROM TALVO_FIN.Indice"),
                     2, 1, 1, framework::pgWordSearch, QString());
    });
    return janela;
}

// The report filters' look-up over the demo banks, several at once, active ones only.
QWidget* pesquisaGlobal5Report()
{
    auto* janela = new framework::TF_PesquisaGlobal5Report();
    janela->parametrosPesquisa.Sql =
        QStringLiteral("SELECT CODIGO_BANCO \"Código\", NOME \"Nome\", 1 ATIVO FROM TALVO_FIN.BANCO");
    janela->parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
    janela->parametrosPesquisa.utilizaMultiplasSelecao = true;
    ateOModal<framework::TF_PesquisaGlobal5Report>([&] { janela->Open(); });
    return janela;
}

// The filter of the bank list ("Filtro"), as a first-generation list fills it.
QWidget* filtroGlobal()
{
    auto* lista = new finance::TF_Banco();
    ui::guarded([&] {
        lista->show();
        lista->hide();
    });
    auto* filtro = new framework::TF_FiltroGlobal();
    ui::guarded([&] {
        filtro->SQL_MAINTABLE = lista->SQL_INICIAL_Filtro;
        filtro->MemoWhere->setPlainText(lista->ULTIMO_CRITERIO_Filtro);
        filtro->ListFieldOrderSelect->addItems(framework::DeCommaText(lista->ULTIMO_ORDER_BY_Filtro));
    });
    ateOModal<framework::TF_FiltroGlobal>([&] { filtro->Filtro(lista->MainTableFiltro, false); });
    return levandoODono(filtro, lista);
}

// The filter of the invoice-maintenance list, as a fifth-generation list fills it.
QWidget* filtroGlobal2()
{
    auto* lista = listaNotas(9701, 0);
    auto* filtro = new framework::TF_FiltroGlobal2(lista);
    ui::guarded([&] { framework::CopiaCriterios(*lista->Q_Criterio_Filtro2, *filtro->Q_Criterio); });
    ateOModal<framework::TF_FiltroGlobal2>([&] { filtro->Filtro(lista->MainTable); });
    return levandoODono(filtro, lista);
}

// The error window over the database's refusal of a second Banco do Brasil.
QWidget* erro()
{
    auto* janela = new frame::TF_Erro();
    try {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("INSERT INTO TALVO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO DO BRASIL')")});
        q.ExecSQL();
    } catch (const std::exception& e) {
        ateOModal<frame::TF_Erro>([&] { janela->Translate(nullptr, e); });
    }
    return janela;
}

// The accounting inconsistencies the demo's last accounting run recorded.
QWidget* inconsistenciasContabeis()
{
    auto* janela = new frame::TF_ProcessarContabilizacaoInconsistencia();
    ui::guarded([&] {
        janela->Q_Inconsistencia.Close();
        janela->Q_Inconsistencia.Open();
    });
    return janela;
}

const std::map<QString, Factory>& factories()
{
    using namespace finance;
    using payables::TF_Titulo_Pagar_Detalhe;
    static const std::map<QString, Factory> all = {
        {"TF_Banco_Detalhe_Extrato_Bancario", [] { return extratoBancario(); }},
        {"TF_Config_Boleto", [] { return configBoleto(); }},
        {"TF_Copia_Config_Boleto", [] { return copiaConfigBoleto(); }},
        {"TF_Detalhe_Banco_Cheque_Valores", [] { return editorCheque<TF_Detalhe_Banco_Cheque_Valores>(); }},
        {"TF_Detalhe_Banco_Cheque_Extenso", [] { return editorCheque<TF_Detalhe_Banco_Cheque_Extenso>(); }},
        {"TF_Detalhe_Banco_Cheque_Extenso2", [] { return editorCheque<TF_Detalhe_Banco_Cheque_Extenso2>(); }},
        {"TF_Detalhe_Banco_Cheque_Nominal", [] { return editorCheque<TF_Detalhe_Banco_Cheque_Nominal>(); }},
        {"TF_Detalhe_Banco_Cheque_Data", [] { return editorCheque<TF_Detalhe_Banco_Cheque_Data>(); }},
        {"TF_Detalhe_Banco_Cheque_Ano", [] { return editorCheque<TF_Detalhe_Banco_Cheque_Ano>(); }},
        {"TF_Detalhe_Banco_Cheque_Vencimento", [] { return editorCheque<TF_Detalhe_Banco_Cheque_Vencimento>(); }},
        {"TF_Instrucao_Titulo_Detalhe", [] { return instrucaoDetalhe(); }},
        {"TF_Recebimento_Titulo_Conversao_Detalhe", [] { return conversaoDetalhe(); }},
        {"TF_Titulo_Receber_Novo_Detalhe_Boleto", [] { return boletoTitulo(); }},
        {"TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza", [] { return boletoVisualiza(); }},
        {"TF_Titulo_Receber_Novo_Detalhe_Instrucao", [] { return instrucaoReceber(); }},
        {"TF_Titulo_Receber_Novo_Observacao_Instrucao", [] { return observacaoInstrucao(); }},
        {"TF_Acompanhamento_Titulo_Receber", [] { return acompanhamento(); }},
        {"TF_Notify", [] { return notificacaoBoleto(); }},
        {"TF_Titulo_Pagar_DataPagamento", [] { return dataPagamento(); }},
        // The attachment, cost split, payment modality and instalments of the demo titles
        // that have them; a new occurrence of title 4.
        {"TF_Titulo_Pagar_Detalhe_Anexos",
         [] {
             return dialogoPagar(1, &TF_Titulo_Pagar_Detalhe::F_Titulo_Pagar_Detalhe_Anexos,
                                 &TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick);
         }},
        {"TF_Titulo_Pagar_Detalhe_Custo",
         [] {
             return dialogoPagar(3, &TF_Titulo_Pagar_Detalhe::F_Titulo_Pagar_Detalhe_Custo,
                                 &TF_Titulo_Pagar_Detalhe::b_modificaClick);
         }},
        {"TF_Titulo_Pagar_Detalhe_Modalidade",
         [] {
             return dialogoPagar(17, &TF_Titulo_Pagar_Detalhe::F_Titulo_Pagar_Detalhe_Modalidade,
                                 &TF_Titulo_Pagar_Detalhe::SpeedButton2Click);
         }},
        {"TF_Titulo_Pagar_Detalhe_Ocorrencia",
         [] {
             return dialogoPagar(4, &TF_Titulo_Pagar_Detalhe::F_Titulo_Pagar_Detalhe_Ocorrencia,
                                 &TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick);
         }},
        {"TF_GerarParcelasContasPagar",
         [] {
             return dialogoPagar(1, &TF_Titulo_Pagar_Detalhe::F_GerarParcelasContasPagar,
                                 &TF_Titulo_Pagar_Detalhe::b_parcelaClick);
         }},
        {"TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", [] { return anexosNotaEntrada(); }},
        {"TF_Titulo_Pagar_Vencimentos_Notas_Entrada", [] { return vencimentosNotaEntrada(); }},
        {"TF_Titulo_Pagar_Ocorrencia", [] { return ocorrenciaPagar(); }},
        {"TF_NotasFiscais", [] { return new invoice_maintenance::TF_NotasFiscais(); }},
        // The items of the billed note 1005, of today's stand-alone note 1104, of the
        // cattle return 9601 and of the return 2903.
        {"TF_NotasFiscaisFaturamentoItensDetalhe",
         [] {
             return itemNota(5, 700, &invoice_maintenance::TF_NotasFiscaisDetalhe::F_NotasFiscaisFaturamentoItensDetalhe,
                             &invoice_maintenance::TF_NotasFiscaisDetalhe::B_Modifica_SaidaClick);
         }},
        {"TF_NotasFiscaisAvulsasItensDetalhe",
         [] {
             return itemNota(104, 30, &invoice_maintenance::TF_NotasFiscaisDetalhe::F_NotasFiscaisAvulsasItensDetalhe,
                             &invoice_maintenance::TF_NotasFiscaisDetalhe::B_Modifica_ServicoClick);
         }},
        {"TF_NotasFiscaisGadoItensDetalhe",
         [] {
             return itemNota(124, 30, &invoice_maintenance::TF_NotasFiscaisDetalhe::F_NotasFiscaisGadoItensDetalhe,
                             &invoice_maintenance::TF_NotasFiscaisDetalhe::B_Modifica_GadoClick);
         }},
        {"TF_NotasFiscaisDevolucaoItensDetalhe",
         [] {
             return itemNota(123, 30, &invoice_maintenance::TF_NotasFiscaisDetalhe::F_NotasFiscaisDevolucaoItensDetalhe,
                             &invoice_maintenance::TF_NotasFiscaisDetalhe::B_Modifica_DevolucaoClick);
         }},
        {"TF_NotasFiscaisTributacaoDetalhe", [] { return tributacaoNota(); }},
        {"TF_HistoricoAlteracaoNFSaida", [] { return historicoNota(); }},
        {"TF_Consultar_Eventos_NFe", [] { return eventosNota(); }},
        {"TF_CartaCorrecaoEletronicaComponente", [] { return cartasComponente(); }},
        {"TF_CartaCorrecaoEletronicaDetalhe", [] { return cartaDetalhe(); }},
        {"TF_CartaCorrecaoEletronicaImpressao", [] { return cartaImpressao(); }},
        {"TF_AtualizaObservacaoNota", [] { return dialogoDaCarga<invoicing::TF_AtualizaObservacaoNota>(); }},
        {"TF_Nota_Fiscal_Cancela", [] { return dialogoDaCarga<invoicing::TF_Nota_Fiscal_Cancela>(); }},
        {"TF_PesquisaGlobal", [] { return pesquisaGlobal(); }},
        {"TF_PesquisaGlobal2", [] { return pesquisaGlobal2(); }},
        {"TF_PesquisaGlobal5", [] { return pesquisaGlobal5(); }},
        {"TF_PesquisaGlobalXE", [] { return pesquisaGlobalXE(); }},
        {"TF_PesquisaGlobal5Report", [] { return pesquisaGlobal5Report(); }},
        {"TF_FiltroGlobal", [] { return filtroGlobal(); }},
        {"TF_FiltroGlobal2", [] { return filtroGlobal2(); }},
        {"TF_Erro", [] { return erro(); }},
        {"TF_ProcessarContabilizacaoInconsistencia", [] { return inconsistenciasContabeis(); }},
    };
    return all;
}

} // namespace

QStringList financeDialogNames()
{
    QStringList names;
    for (const auto& [name, factory] : factories())
        names << name;
    return names;
}

QWidget* createFinanceDialog(const QString& name, void* sessionHandle)
{
    const auto found = factories().find(name);
    if (found == factories().end())
        return nullptr;
    bindHostFrame(sessionHandle);
    return found->second();
}

} // namespace talvo::host
