/*
 * Keeps the bar-code types of a bank and the fields that make up each type, and copies a type with
 * its fields to another bank. The type form and the field form work on one shared dataset,
 * Q_Config_Boleto: the type form owns it and hooks its insert and post events, and the field form
 * edits its current row. A type with pending changes is saved before a field is added or changed.
 * A field row is posted only if the database dictionary lists its name as a column of
 * TITULO_PAGAR_MODALIDADE.
 */
#include "finance/receivables/banks/U_TipoCodBar.h"

#include "finance/receivables/banks/U_Banco.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QVBoxLayout>

namespace talvo::finance {

namespace {

QString S(const char* texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// Asks the dictionary view instead of keeping a list here, so a column added to the table is
// accepted without a code change. ALL_TAB_COLUMNS shows just what the connected user may access,
// so a missing grant looks the same as a wrong name. A failing query throws;
// Q_Config_BoletoBeforePost turns that into a refusal.
bool CampoModalidadeValido(const QString& nomeCampo)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS"),
        QStringLiteral(" WHERE OWNER = 'TALVO_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'"),
        QStringLiteral("   AND COLUMN_NAME = :NOME_CAMPO"),
    });
    // Oracle stores unquoted identifiers in upper case, so ' valor ' must become 'VALOR' to match
    // COLUMN_NAME.
    q.ParamByName(QStringLiteral("NOME_CAMPO"))->SetAsString(nomeCampo.trimmed().toUpper());
    q.Open();
    return !q.IsEmpty();
}

// ---------------------------------------------------------------- TF_TipoCodBar

TF_TipoCodBar::TF_TipoCodBar(TF_Banco_Detalhe* banco) : framework::TF_DetailGrid2(banco), banco_(banco)
{
    setObjectName(QStringLiteral("F_TipoCodBar"));
    SetCaption(QStringLiteral("Tipo de CodBar"));
    DS_TipoCodBar = new dataaware::DataSource(this);
    DS_TipoCodBar->setObjectName(QStringLiteral("DS_TipoCodBar"));
    // The type rows belong to the bank's window. This form edits that dataset in place, so
    // Q_TipoCodBar must exist before the form is built.
    DS_TipoCodBar->SetDataSet(banco->Q_TipoCodBar);

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* g = new QGridLayout;
    DBEdit1 = new dataaware::TDBEdit(corpo);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->SetDataSource(DS_TipoCodBar);
    DBEdit1->SetDataField(QStringLiteral("ID_TIPO_CODBAR"));
    DBEdit1->SetReadOnly(true);
    DBEdit1->setFocusPolicy(Qt::NoFocus);
    DBEdit1->setMaximumWidth(90);
    DBEdit2 = new dataaware::TDBEdit(corpo);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->SetDataSource(DS_TipoCodBar);
    DBEdit2->SetDataField(QStringLiteral("DESCRICAO"));
    DBCheckBox1 = new dataaware::TDBCheckBox(corpo);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setText(S("Padrão"));
    DBCheckBox1->SetDataSource(DS_TipoCodBar);
    DBCheckBox1->SetDataField(QStringLiteral("CODIGO_BARRA_PADRAO"));
    DBCheckBox1->SetValueChecked(QStringLiteral("1"));
    DBCheckBox1->SetValueUnchecked(QStringLiteral("0"));
    g->addWidget(new QLabel(S("Código"), corpo), 0, 0);
    g->addWidget(DBEdit1, 0, 1, Qt::AlignLeft);
    g->addWidget(DBCheckBox1, 0, 2);
    g->addWidget(new QLabel(S("Descrição"), corpo), 1, 0);
    g->addWidget(DBEdit2, 1, 1, 1, 2);
    g->setColumnStretch(2, 1);
    v->addLayout(g);

    Q_Config_Boleto = new db::Query(this);
    Q_Config_Boleto->setObjectName(QStringLiteral("Q_Config_Boleto"));
    Q_Config_Boleto->SetDatabase(&frame::Data_Base());
    // Rows are read from the view, which also gives DESCRICAO_TIPO, while the statements of
    // Upd_Config_Boleto write to the CONFIG_BOLETO table. Cached updates hold posted rows until
    // they are applied through that object.
    Q_Config_Boleto->SetCachedUpdates(true);
    // The --PRG# mark comments out the rest of its own line, so nothing may follow it there and
    // the lines must not be joined into one.
    Q_Config_Boleto->SQL().setLines({
        QStringLiteral("SELECT --PRG# 3467"),
        QStringLiteral("       SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM, DESCRICAO, NOME_CAMPO,"),
        QStringLiteral("       POSICAO, TAMANHO, TIPO, DESCRICAO_TIPO"),
        QStringLiteral("  FROM TALVO_FIN.V_CONFIG_BOLETO"),
        QStringLiteral(" WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"),
        QStringLiteral(" ORDER BY TIPO, ORDEM"),
    });
    Upd_Config_Boleto = new db::UpdateSQL(this);
    Upd_Config_Boleto->setObjectName(QStringLiteral("Upd_Config_Boleto"));
    Upd_Config_Boleto->ModifySQL().setLines({
        QStringLiteral("UPDATE TALVO_FIN.CONFIG_BOLETO --PRG# 3467"),
        QStringLiteral("   SET ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = :CODIGO_BANCO, ORDEM = :ORDEM,"),
        QStringLiteral("       DESCRICAO = :DESCRICAO, NOME_CAMPO = :NOME_CAMPO, POSICAO = :POSICAO, TAMANHO = :TAMANHO,"),
        QStringLiteral("       TIPO = :TIPO"),
        QStringLiteral(" WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"),
    });
    Upd_Config_Boleto->InsertSQL().setLines({
        QStringLiteral("INSERT INTO TALVO_FIN.CONFIG_BOLETO --PRG# 3467"),
        QStringLiteral("  (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO,"),
        QStringLiteral("   TAMANHO, TIPO)"),
        QStringLiteral("VALUES (:SEQUENCIAL_CONFIG_BOLETO, :ID_TIPO_CODBAR, :CODIGO_BANCO, :ORDEM, :DESCRICAO, :NOME_CAMPO,"),
        QStringLiteral("   :POSICAO, :TAMANHO, :TIPO)"),
    });
    Upd_Config_Boleto->DeleteSQL().setLines({
        QStringLiteral("DELETE FROM TALVO_FIN.CONFIG_BOLETO --PRG# 3467"),
        QStringLiteral(" WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"),
    });
    Q_Config_Boleto->SetUpdateObject(Upd_Config_Boleto);
    Q_Config_Boleto->AfterInsert = [this](db::DataSet& d) { Q_Config_BoletoAfterInsert(d); };
    Q_Config_Boleto->BeforePost = [this](db::DataSet& d) { Q_Config_BoletoBeforePost(d); };
    DS_Config_Boleto = new dataaware::DataSource(this);
    DS_Config_Boleto->setObjectName(QStringLiteral("DS_Config_Boleto"));
    DS_Config_Boleto->SetDataSet(Q_Config_Boleto);
    DS_Config_Boleto->SetAutoEdit(false);

    cxGridConfigBoleto = new dataaware::TcxGridDBTableView(corpo);
    cxGridConfigBoleto->setObjectName(QStringLiteral("cxGridConfigBoleto"));
    cxGridConfigBoleto->SetDataSource(DS_Config_Boleto);
    cxGridConfigBoleto->SetColumns({{QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo"), {}, true},
                                    {QStringLiteral("ORDEM"), QStringLiteral("Ordem"), {}, true},
                                    {QStringLiteral("NOME_CAMPO"), QStringLiteral("Campo"), {}, true},
                                    {QStringLiteral("DESCRICAO"), S("Descrição Campo"), {}, true},
                                    {QStringLiteral("POSICAO"), S("Posição"), {}, true},
                                    {QStringLiteral("TAMANHO"), QStringLiteral("Tamanho"), {}, true}});
    // Groups by column 0, DESCRICAO_TIPO, which is why Q_Config_BoletoBeforePost has to fill that
    // text in for rows not yet read back from the view.
    cxGridConfigBoleto->SetGroupColumns({0});
    v->addWidget(cxGridConfigBoleto, 1);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    bt_Adiciona = new dataaware::TSpeedButton(QStringLiteral("bt_Adiciona"), QStringLiteral("Adiciona"), QString(), corpo);
    bt_Modifica = new dataaware::TSpeedButton(QStringLiteral("bt_Modifica"), QStringLiteral("Modifica"), QString(), corpo);
    bt_Exclui = new dataaware::TSpeedButton(QStringLiteral("bt_Exclui"), QStringLiteral("Exclui"), QString(), corpo);
    // The three buttons share one handler, which tells them apart by the sender, so the click has
    // to pass its own object on.
    for (auto* b : {bt_Adiciona, bt_Modifica, bt_Exclui}) {
        h->addWidget(b);
        b->OnClick = [this](QObject* s) { ui::guarded(this, [&] { ChamaCadastroConfigBoleto(s); }); };
    }
    cxGridConfigBoleto->OnDblClick = [this](QObject*) { bt_Modifica->Click(); };
    v->addLayout(h);
    formLayout()->addWidget(corpo, 1);
    FirstTabField = DBEdit2;
    // Built last because its constructor reads Q_Config_Boleto, created above.
    F_Config_Boleto = new TF_Config_Boleto(this);
    // The fields of a deleted type go in the same transaction, once its own question was answered Yes.
    OnCommit = [this](int acao) {
        // banco_->tipoComCampos holds the id of the deleted type whose fields must go as well;
        // while it is null there is nothing to remove.
        if (acao != 1 || banco_->tipoComCampos.isNull())
            return;
        db::Query d;
        d.SetDatabase(&frame::Data_Base());
        d.SQL().Add(QStringLiteral("DELETE FROM TALVO_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
        d.ParamByName(QStringLiteral("ID_TIPO_CODBAR"))->SetValue(banco_->tipoComCampos);
        d.ExecSQL();
    };
    resize(620, 460);
}

TF_TipoCodBar::~TF_TipoCodBar()
{
    // The field form reads Q_Config_Boleto, a child of this form, so it is destroyed here, before
    // the base destructors destroy the children. A deleted QObject leaves its parent's child list,
    // so it isn't destroyed again.
    delete F_Config_Boleto;
}

// The query is reopened at each showing, after the base has run, because the current row of
// Q_TipoCodBar decides which fields belong in the grid.
void TF_TipoCodBar::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    AbreCampos();
}

// Reloads the fields of the current type. The parameter is a copy of the id, so the query has to
// be closed, bound and opened again when the type changes; it doesn't follow the cursor of
// Q_TipoCodBar. A null id matches no row and leaves the grid empty.
void TF_TipoCodBar::AbreCampos()
{
    Q_Config_Boleto->Close();
    Q_Config_Boleto->ParamByName(QStringLiteral("ID_TIPO_CODBAR"))
        ->SetValue(banco_->Q_TipoCodBar->FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->Value());
    Q_Config_Boleto->Open();
    if (!Q_Config_Boleto->IsEmpty())
        cxGridConfigBoleto->FullExpand();
}

// Runs the field form for the button that was pressed. Exclui deletes the current field and
// returns early, while Adiciona and Modifica first save a pending type, then edit, then reload the
// list from the database. With no field in the list, Exclui does nothing and Modifica opens no
// editor.
void TF_TipoCodBar::ChamaCadastroConfigBoleto(QObject* Sender)
{
    db::Query* tipo = banco_->Q_TipoCodBar;
    if (Sender == bt_Exclui) {
        if (Q_Config_Boleto->IsEmpty())
            return;
        F_Config_Boleto->ExcluiRegistro(Q_Config_Boleto);
        if (tipo->State() == db::dsBrowse)
            tipo->Edit();
        return;
    }
    if (tipo->State() == db::dsInsert || tipo->State() == db::dsEdit) {
        // MainTable is set first so that Grava saves the type. A new type has to be stored before
        // its fields, which carry its ID_TIPO_CODBAR, are written; if Grava throws, the field form
        // isn't opened.
        MainTable = tipo;
        Grava();
    }
    if (tipo->State() == db::dsBrowse)
        tipo->Edit();
    // The key is remembered because AbreCampos reopens the query and the cursor loses its place.
    // After Adiciona the cursor returns to the row that was current before, not to the new one.
    const QVariant atual = Q_Config_Boleto->IsEmpty()
        ? QVariant()
        : Q_Config_Boleto->FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))->Value();
    if (Sender == bt_Adiciona)
        F_Config_Boleto->NovoRegistro(Q_Config_Boleto);
    else if (!Q_Config_Boleto->IsEmpty())
        F_Config_Boleto->AlteraRegistro(Q_Config_Boleto);
    MainTable = tipo;
    AbreCampos();
    if (!atual.isNull())
        Q_Config_Boleto->Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), atual);
}

// Fills a new field row with a key from the sequence, the current type, TIPO 0 (Código Barra) and
// the next order. The sequence number is taken at once, so an insert that is cancelled leaves a
// gap in the keys.
void TF_TipoCodBar::Q_Config_BoletoAfterInsert(db::DataSet& DataSet)
{
    const QVariant tipo = banco_->Q_TipoCodBar->FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->Value();
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))
        ->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("TALVO_FIN.SQ_CONFIG_BOLETO")));
    DataSet.FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->SetValue(tipo);
    DataSet.FieldByName(QStringLiteral("TIPO"))->SetAsInteger(0);
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // With orders 1, 2 and 5 stored for TIPO 0 the proposal is 6; with none, MAX is null, NVL
    // makes it 0 and the proposal is 1. It looks at TIPO 0 alone, matching the default set above,
    // and sees rows stored in the table, not cached ones.
    q.SQL().Add(QStringLiteral("SELECT NVL(MAX(ORDEM), 0) + 1 FROM TALVO_FIN.CONFIG_BOLETO "
                               "WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND TIPO = 0"));
    q.ParamByName(QStringLiteral("ID_TIPO_CODBAR"))->SetValue(tipo);
    q.Open();
    DataSet.FieldByName(QStringLiteral("ORDEM"))->SetAsInteger(q.Fields()[0]->AsInteger());
}

// Last check before a field row is accepted, whichever control wrote the name. A name that isn't a
// column, or a check that fails with an exception, stops the post: Abort raises after the message,
// so the description below isn't filled in either.
void TF_TipoCodBar::Q_Config_BoletoBeforePost(db::DataSet& DataSet)
{
    bool valido = false;
    try {
        valido = CampoModalidadeValido(DataSet.FieldByName(QStringLiteral("NOME_CAMPO"))->AsString());
    } catch (const std::exception&) {
        valido = false;
    }
    if (!valido) {
        ui::MessageDlg(S("Nome de Campo Inválido!"), ui::mtError, ui::MsgDlgButtons{ui::mbOK});
        ui::Abort();
    }
    DataSet.FieldByName(QStringLiteral("DESCRICAO_TIPO"))
        ->SetAsString(DataSet.FieldByName(QStringLiteral("TIPO"))->AsInteger() == 1 ? S("Linha Digitável")
                                                                                    : S("Código Barra"));
}

// ---------------------------------------------------------------- TF_Config_Boleto

TF_Config_Boleto::TF_Config_Boleto(TF_TipoCodBar* tipo) : framework::TF_DetailGrid2(tipo)
{
    setObjectName(QStringLiteral("F_Config_Boleto"));
    SetCaption(S("Detalhes Pagamento Eletrônico"));
    DS_Config_Boleto = new dataaware::DataSource(this);
    DS_Config_Boleto->setObjectName(QStringLiteral("DS_Config_Boleto"));
    // Works on the type form's own dataset, so both forms share one current row and the same
    // AfterInsert and BeforePost handlers.
    DS_Config_Boleto->SetDataSet(tipo->Q_Config_Boleto);
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    auto edit = [&](const char* nome, const char* campo) {
        auto* e = new dataaware::TDBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(DS_Config_Boleto);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    edOrdem = edit("edOrdem", "ORDEM");
    edCampo = edit("edCampo", "NOME_CAMPO");
    edCampo->SetCharCase(dataaware::ecUpperCase);
    b_Campo = new dataaware::TSpeedButton(QStringLiteral("b_Campo"), QStringLiteral("..."), QString(), corpo);
    edDescricao = edit("edDescricao", "DESCRICAO");
    edPosicao = edit("edPosicao", "POSICAO");
    edTamanho = edit("edTamanho", "TAMANHO");
    rgTipo = new dataaware::TDBRadioGroup(corpo);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    rgTipo->setTitle(QStringLiteral(" Tipo "));
    rgTipo->SetItems({S("Código Barra"), S("Linha Digitável")});
    // Items and values pair by position: Código Barra writes 0 and Linha Digitável writes 1, the
    // value Q_Config_BoletoBeforePost tests for.
    rgTipo->SetValues({QStringLiteral("0"), QStringLiteral("1")});
    rgTipo->SetColumns(2);
    rgTipo->SetDataSource(DS_Config_Boleto);
    rgTipo->SetDataField(QStringLiteral("TIPO"));
    g->addWidget(new QLabel(QStringLiteral("Ordem"), corpo), 0, 0);
    g->addWidget(edOrdem, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Campo"), corpo), 1, 0);
    g->addWidget(edCampo, 1, 1);
    g->addWidget(b_Campo, 1, 2);
    g->addWidget(new QLabel(S("Descrição"), corpo), 2, 0);
    g->addWidget(edDescricao, 2, 1, 1, 2);
    g->addWidget(new QLabel(S("Posição"), corpo), 3, 0);
    g->addWidget(edPosicao, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Tamanho"), corpo), 4, 0);
    g->addWidget(edTamanho, 4, 1);
    g->addWidget(rgTipo, 5, 0, 1, 3);
    g->setColumnStretch(1, 1);
    g->setRowStretch(6, 1);
    formLayout()->addWidget(corpo, 1);
    b_Campo->OnClick = [this](QObject*) { ui::guarded(this, [&] { b_CampoClick(); }); };
    edCampo->OnExit = [this](QObject* s) { ui::guarded(this, [&] { edCampoExit(s); }); };
    edCampo->OnKeyDown = [this](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == ui::VK_F3)
            b_Campo->Click();
    };
    FirstTabField = edCampo;
    resize(460, 300);
}

// Offers the columns of the same owner and table that CampoModalidadeValido checks, so the two
// statements have to change together.
void TF_Config_Boleto::b_CampoClick()
{
    framework::TF_PesquisaGlobal pesquisa(this);
    pesquisa.Query->SQL().setLines({
        QStringLiteral("SELECT COLUMN_NAME \"Nome do Campo\" FROM ALL_TAB_COLUMNS"),
        QStringLiteral(" WHERE OWNER = 'TALVO_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'"),
    });
    pesquisa.ResultField = 1;
    pesquisa.WordSearch = false;
    const QVariant r = pesquisa.Open();
    if (r.isNull())
        return;
    // A field can be assigned only while its row is being inserted or edited, so a row in browse
    // state is opened first.
    if (MainTable->State() == db::dsBrowse)
        MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NOME_CAMPO"))->SetAsString(r.toString());
}

// Early feedback when the focus leaves the name. A blank or unknown name doesn't hold the user
// here; Q_Config_BoletoBeforePost refuses it when the row is posted.
void TF_Config_Boleto::edCampoExit(QObject*)
{
    const QString nome = MainTable->FieldByName(QStringLiteral("NOME_CAMPO"))->AsString();
    if (nome.trimmed().isEmpty())
        return;
    if (!CampoModalidadeValido(nome)) {
        ui::MessageDlg(S("Nome de Campo Inválido!"), ui::mtError, ui::MsgDlgButtons{ui::mbOK});
        return;
    }
    // The name becomes the description just for new rows with an empty one, so a text the user
    // wrote isn't replaced.
    if (MainTable->State() == db::dsInsert
        && MainTable->FieldByName(QStringLiteral("DESCRICAO"))->AsString().isEmpty())
        MainTable->FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(nome);
}

// ---------------------------------------------------------------- TF_Copia_Config_Boleto

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(QWidget* parent) : framework::TFilter(parent)
{
    setObjectName(QStringLiteral("F_Copia_Config_Boleto"));
    SetCaption(S("Copiar Configuração do Boleto de um Banco para Outro"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    // The origin labels start empty; whoever opens the dialog fills them and sets
    // idTipoCodBarOrigem, which B_OKClick uses as the source of the copy.
    L_BancoOrigem = new QLabel(corpo);
    L_BancoOrigem->setObjectName(QStringLiteral("L_BancoOrigem"));
    L_TipoCodBarOrigem = new QLabel(corpo);
    L_TipoCodBarOrigem->setObjectName(QStringLiteral("L_TipoCodBarOrigem"));
    edtBanco = new dataaware::TEdit(QStringLiteral("edtBanco"), corpo);
    edtBanco->setValidator(new QIntValidator(0, 99999, edtBanco));
    edtBanco->setMaximumWidth(90);
    b_Banco = new dataaware::TSpeedButton(QStringLiteral("b_Banco"), QStringLiteral("..."), QString(), corpo);
    L_BancoDestino = new QLabel(corpo);
    L_BancoDestino->setObjectName(QStringLiteral("L_BancoDestino"));
    g->addWidget(new QLabel(QStringLiteral("Banco Origem"), corpo), 0, 0);
    g->addWidget(L_BancoOrigem, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tipo CodBar"), corpo), 1, 0);
    g->addWidget(L_TipoCodBarOrigem, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Banco Destino"), corpo), 2, 0);
    g->addWidget(edtBanco, 2, 1);
    g->addWidget(b_Banco, 2, 2);
    g->addWidget(L_BancoDestino, 2, 3);
    g->setColumnStretch(3, 1);
    formLayout()->addWidget(corpo, 1);
    b_Banco->OnClick = [this](QObject*) { ui::guarded(this, [&] { b_BancoClick(); }); };
    edtBanco->OnExit = [this](QObject*) { ui::guarded(this, [&] { edtBancoExit(); }); };
    edtBanco->OnKeyDown = [this](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == ui::VK_F3)
            b_Banco->Click();
    };
    resize(520, 180);
}

void TF_Copia_Config_Boleto::b_BancoClick()
{
    framework::TF_PesquisaGlobal pesquisa(this);
    pesquisa.Query->SQL().setLines({
        QStringLiteral("SELECT Nome \"Nome\", codigo_banco \"Código\""),
        QStringLiteral("  FROM talvo_fin.Banco"),
        QStringLiteral(" WHERE Nome like :WordSearch"),
    });
    // The code is the second column of the statement, counting from 1, and WordSearch goes with
    // the :WordSearch parameter in its LIKE.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant r = pesquisa.Open();
    if (r.isNull())
        return;
    edtBanco->SetText(r.toString());
    // Setting the text from code doesn't move the focus, so the exit handler is called here to
    // refresh the bank's name.
    edtBancoExit();
}

// Shows the name of the typed bank. Blank or unreadable text converts to 0, which clears the label
// without a query. Nothing is refused here; B_OKClick does that.
void TF_Copia_Config_Boleto::edtBancoExit()
{
    const double banco = edtBanco->Text().trimmed().toDouble();
    L_BancoDestino->setText(banco == 0 ? QString()
                                       : frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.BANCO"), QStringLiteral("NOME"),
                                                                 QStringLiteral("CODIGO_BANCO"), QString(), banco)
                                             .toString());
}

// Checks the destination bank, then copies the type and its fields in one transaction. Text that
// isn't a number leaves ok false and skips the look-up. On a refused bank the method returns
// before the base B_OKClick, with the focus back on the code.
void TF_Copia_Config_Boleto::B_OKClick(QObject* Sender)
{
    const QString texto = edtBanco->Text();
    bool ok = false;
    const double destino = texto.trimmed().toDouble(&ok);
    if (!ok
        || frame::BuscaCampoTabela(QStringLiteral("talvo_fin.Banco"), QStringLiteral("CODIGO_BANCO"),
                                   QStringLiteral("CODIGO_BANCO"), QString(), destino)
               .isNull()) {
        ui::Application->MessageBox(S("Banco Destino informado (") + texto + S(") não encontrado !\nInforme um Banco válido!"),
                                    S(".:: Advertência ::."), ui::MB_ICONWARNING);
        edtBanco->setFocus(Qt::OtherFocusReason);
        return;
    }
    db::Database& base = frame::Data_Base();
    if (!base.InTransaction())
        base.StartTransaction();
    try {
        db::Query q;
        q.SetDatabase(&base);
        // The outer loop reads the source type by its id, so an unknown id copies nothing and
        // raises no error. The type is inserted before its fields because they need its new id:
        // type 7 with three fields becomes, say, type 21 with three fields that carry 21 and the
        // destination bank. codigo_barra_padrao is written as 0, so the copy doesn't arrive as a
        // default type.
        q.SQL().setLines({
            QStringLiteral("DECLARE /*PRG #3564*/"),
            QStringLiteral("  v_id_tipo_codbar NUMBER;"),
            QStringLiteral("BEGIN"),
            QStringLiteral("  FOR t IN (SELECT descricao FROM talvo_fin.tipo_codbar WHERE id_tipo_codbar = :id_tipo_codbar_origem) LOOP"),
            QStringLiteral("    SELECT talvo_fin.sq_tipo_codbar.NEXTVAL INTO v_id_tipo_codbar FROM dual;"),
            QStringLiteral("    INSERT INTO talvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)"),
            QStringLiteral("    VALUES (v_id_tipo_codbar, :Codigo_Banco_Destino, t.descricao, 0);"),
            QStringLiteral("    FOR c IN (SELECT ordem, descricao, nome_campo, posicao, tamanho, tipo"),
            QStringLiteral("                FROM talvo_fin.config_boleto WHERE id_tipo_codbar = :id_tipo_codbar_origem) LOOP"),
            QStringLiteral("      INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem,"),
            QStringLiteral("                                           descricao, nome_campo, posicao, tamanho, tipo)"),
            QStringLiteral("      VALUES (talvo_fin.sq_config_boleto.NEXTVAL, v_id_tipo_codbar, :Codigo_Banco_Destino, c.ordem,"),
            QStringLiteral("              c.descricao, c.nome_campo, c.posicao, c.tamanho, c.tipo);"),
            QStringLiteral("    END LOOP;"),
            QStringLiteral("  END LOOP;"),
            QStringLiteral("END;"),
        });
        q.ParamByName(QStringLiteral("id_tipo_codbar_origem"))->SetAsFloat(idTipoCodBarOrigem);
        q.ParamByName(QStringLiteral("Codigo_Banco_Destino"))->SetAsFloat(destino);
        q.ExecSQL();
    } catch (const std::exception& e) {
        if (base.InTransaction())
            base.Rollback();
        ui::Application->MessageBox(S("Problemas ao Copiar Tipo. Processo Cancelado!\n\n") + QString::fromUtf8(e.what()),
                                    S(".:: Advertência ::."), ui::MB_ICONWARNING);
    }
    if (base.InTransaction())
        base.Commit();
    framework::TFilter::B_OKClick(Sender);
}

} // namespace talvo::finance
