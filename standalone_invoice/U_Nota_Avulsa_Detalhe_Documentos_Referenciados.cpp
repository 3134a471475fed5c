/*
 * Lets the user pick fiscal documents and link them to an outgoing note as its referenced
 * documents. There are two routes: for incoming and outgoing documents a filtered search fills a
 * grid whose rows are ticked, and for third-party ones an access key is typed by hand. Both end in
 * bConfirmarClick, which inserts the links in one transaction. The caller's codigoCliente and
 * vSeqeuncialNotaSaida drive the work: the first presets the entity filter when the form is shown,
 * the second both filters the search and is stored in each link.
 */
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/PesquisaNotaAvulsa.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace talvo::standalone_invoice {

TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(QWidget* parent)
    : framework::TF_Consult_Form(parent)
{
    setObjectName(QStringLiteral("F_Nota_Avulsa_Detalhe_Documentos_Referenciados"));
    SetCaption(QStringLiteral("Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados"));
    using dataaware::TSpeedButton;
    // These buttons come from the base form and stay in the toolbar unseen; B_Sair is still needed
    // as the anchor for the insertions below.
    for (QWidget* w : std::initializer_list<QWidget*>{b_legenda, b_grafico, b_detalhe, b_imprime, ToolButton1, B_Sair})
        w->hide();
    blocaliza = new TSpeedButton(QStringLiteral("blocaliza"), QStringLiteral("&Localizar"), QString(), ToolBar1);
    bConfirmar = new TSpeedButton(QStringLiteral("bConfirmar"), QStringLiteral("&Confirmar"), QString(), ToolBar1);
    bCancelar = new TSpeedButton(QStringLiteral("bCancelar"), QStringLiteral("C&ancelar"), QString(), ToolBar1);
    // Each button goes directly before B_Sair, so the order of this list is the order on the
    // toolbar.
    for (QWidget* w : std::initializer_list<QWidget*>{blocaliza, bConfirmar, bCancelar})
        ToolBar1->insertBefore(w, B_Sair);

    Q_Documentos = new db::Query(this);
    Q_Documentos->setObjectName(QStringLiteral("Q_Documentos"));
    Q_Documentos->SetDatabase(&frame::Data_Base());
    // The constant 0 named selecionar gives each row a tick that starts cleared. A :categoria of 0
    // makes its condition true for every row, which is how "<Todas>" works. NOT EXISTS drops
    // documents already linked to this note, so they can't be picked twice. The last condition
    // keeps the note from referencing its own document; it is waived for tipo_documento 0, and NVL
    // is needed because comparing a null sequencial_nota with <> would not be true and would lose
    // documents that have none.
    Q_Documentos->SQL().setLines({
        QStringLiteral("SELECT 0 selecionar,"),
        QStringLiteral("       DECODE(nfe.tipo_documento, 0, 'Entrada', 'Saída') tipo_documento,"),
        QStringLiteral("       m.codigo, nfe.especie, nfe.serie, nfe.numero_documento, nfe.categoria, nfe.data_emissao,"),
        QStringLiteral("       nfe.chave_acesso, nfe.valor_total, nfe.id_nota_fiscal"),
        QStringLiteral("  FROM talvo_nfe.nota_fiscal nfe"),
        QStringLiteral(" INNER JOIN talvo_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = nfe.id_modelo_documento_efd"),
        QStringLiteral(" INNER JOIN talvo_ven.entidade e ON e.id_entidade = nfe.id_entidade_dest"),
        QStringLiteral(" WHERE e.codigo_entidade = :codigo_entidade"),
        QStringLiteral("   AND (nfe.categoria = :categoria OR :categoria = 0)"),
        QStringLiteral("   AND nfe.tipo_documento = :tipo_documento"),
        QStringLiteral("   AND nfe.data_emissao BETWEEN :data_inicial AND :data_final"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM talvo_mat.nota_saida_documentos d"),
        QStringLiteral("                    WHERE d.id_nota_fiscal = nfe.id_nota_fiscal"),
        QStringLiteral("                      AND d.sequencial_nota_saida = :sequencial_nota_saida)"),
        QStringLiteral("   AND (nfe.tipo_documento = 0 OR NVL(nfe.sequencial_nota, 0) <> :sequencial_nota_saida)"),
        QStringLiteral(" ORDER BY nfe.data_emissao"),
    });
    // Ticking a row edits the result set, though selecionar is no table column. Cached updates
    // hold that edit in memory, and the update object's statement is a plain select that changes
    // no data, so a tick never reaches nota_fiscal.
    Q_Documentos->SetCachedUpdates(true);
    UpdateSQLDocumentos = new db::UpdateSQL(this);
    UpdateSQLDocumentos->setObjectName(QStringLiteral("UpdateSQLDocumentos"));
    UpdateSQLDocumentos->ModifySQL().setLines({QStringLiteral("select 1 from dual")});
    Q_Documentos->SetUpdateObject(UpdateSQLDocumentos);
    DsDocumentos = new dataaware::DataSource(this);
    DsDocumentos->setObjectName(QStringLiteral("DsDocumentos"));
    DsDocumentos->SetDataSet(Q_Documentos);
    Q_InsereDocumentos = new db::Query(this);
    Q_InsereDocumentos->setObjectName(QStringLiteral("Q_InsereDocumentos"));
    Q_InsereDocumentos->SetDatabase(&frame::Data_Base());
    // Serves both routes: a ticked document supplies id_nota_fiscal and a null key, a third-party
    // one supplies the key and a null id.
    Q_InsereDocumentos->SQL().setLines({
        QStringLiteral("BEGIN"),
        QStringLiteral("  INSERT INTO talvo_mat.nota_saida_documentos"),
        QStringLiteral("    (id_nota_saida_documentos, sequencial_nota_saida, id_nota_fiscal, chave_acesso)"),
        QStringLiteral("  VALUES (:id_nota_saida_documentos, :sequencial_nota_saida, :id_nota_fiscal_referenciada, :chave_acesso);"),
        QStringLiteral("END;"),
    });

    auto* topo = new QWidget(this);
    auto* tl = new QVBoxLayout(topo);
    tl->setContentsMargins(6, 4, 6, 4);
    auto* tipos = new QHBoxLayout;
    RBNotaEntrada = new QRadioButton(QStringLiteral("Entrada"), topo);
    RBNotaEntrada->setObjectName(QStringLiteral("RBNotaEntrada"));
    RBNotaSaida = new QRadioButton(QStringLiteral("Saída"), topo);
    RBNotaSaida->setObjectName(QStringLiteral("RBNotaSaida"));
    // Set before the signals are connected, and setChecked does not emit clicked anyway, so
    // preselecting outgoing documents starts no search.
    RBNotaSaida->setChecked(true);
    rdbTerceiro = new QRadioButton(QStringLiteral("Terceiro"), topo);
    rdbTerceiro->setObjectName(QStringLiteral("rdbTerceiro"));
    tipos->addWidget(RBNotaEntrada);
    tipos->addWidget(RBNotaSaida);
    tipos->addWidget(rdbTerceiro);
    tipos->addStretch(1);
    tl->addLayout(tipos);

    PnlFiltros = new dataaware::TPanel(QStringLiteral("PnlFiltros"), topo);
    {
        auto* g = new QGridLayout(PnlFiltros);
        g->setContentsMargins(0, 0, 0, 0);
        auto pesquisa = [&](const char* nome) {
            auto* b = new TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."), QStringLiteral("Pesquisa"), PnlFiltros);
            b->setMaximumWidth(26);
            return b;
        };
        EdtCategora = new QLineEdit(QStringLiteral("0"), PnlFiltros);
        EdtCategora->setObjectName(QStringLiteral("EdtCategora"));
        EdtCategora->setMaximumWidth(80);
        BCategoria = pesquisa("BCategoria");
        LblCategoria = new QLabel(QStringLiteral("<Todas>"), PnlFiltros);
        LblCategoria->setObjectName(QStringLiteral("LblCategoria"));
        EdtEntidade = new QLineEdit(PnlFiltros);
        EdtEntidade->setObjectName(QStringLiteral("EdtEntidade"));
        EdtEntidade->setMaximumWidth(80);
        BEntidade = pesquisa("BEntidade");
        LblEntidade = new QLabel(PnlFiltros);
        LblEntidade->setObjectName(QStringLiteral("LblEntidade"));
        EdtDataEmissaoInicial = new QDateEdit(PnlFiltros);
        EdtDataEmissaoInicial->setObjectName(QStringLiteral("EdtDataEmissaoInicial"));
        EdtDataEmissaoInicial->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        EdtDataEmissaoInicial->setCalendarPopup(true);
        EdtDataEmissaoFinal = new QDateEdit(PnlFiltros);
        EdtDataEmissaoFinal->setObjectName(QStringLiteral("EdtDataEmissaoFinal"));
        EdtDataEmissaoFinal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        EdtDataEmissaoFinal->setCalendarPopup(true);
        g->addWidget(new QLabel(QStringLiteral("Categoria"), PnlFiltros), 0, 0);
        g->addWidget(EdtCategora, 0, 1);
        g->addWidget(BCategoria, 0, 2);
        g->addWidget(LblCategoria, 0, 3);
        g->addWidget(new QLabel(QStringLiteral("Entidade"), PnlFiltros), 1, 0);
        g->addWidget(EdtEntidade, 1, 1);
        g->addWidget(BEntidade, 1, 2);
        g->addWidget(LblEntidade, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Emissão"), PnlFiltros), 2, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(EdtDataEmissaoInicial);
        h->addWidget(new QLabel(QStringLiteral("a"), PnlFiltros));
        h->addWidget(EdtDataEmissaoFinal);
        h->addStretch(1);
        g->addLayout(h, 2, 1, 1, 3);
        g->setColumnStretch(3, 1);
    }
    tl->addWidget(PnlFiltros);
    // Takes turns with PnlFiltros: ExibeChaveAcesso shows one of the two at a time.
    pnlChave = new dataaware::TPanel(QStringLiteral("pnlChave"), topo);
    {
        auto* h = new QHBoxLayout(pnlChave);
        h->setContentsMargins(0, 0, 0, 0);
        edtChaveAcesso = new QLineEdit(pnlChave);
        edtChaveAcesso->setObjectName(QStringLiteral("edtChaveAcesso"));
        // The limit is above the 44 characters that bConfirmarClick demands, so a pasted key of 45
        // to 60 is refused there with a message instead of being cut to a length that would pass.
        edtChaveAcesso->setMaxLength(60);
        h->addWidget(new QLabel(QStringLiteral("Chave Acesso"), pnlChave));
        h->addWidget(edtChaveAcesso, 1);
    }
    tl->addWidget(pnlChave);
    cxGrid2 = new dataaware::TDBGrid(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->SetDataSource(DsDocumentos);
    // SELECIONAR carries the values "1" and "0"; the confirm loop takes the rows where it reads 1.
    cxGrid2->SetColumns({
        {QStringLiteral("SELECIONAR"), QStringLiteral(" "), {}, false, true, QStringLiteral("1"), QStringLiteral("0")},
        {QStringLiteral("ESPECIE"), QStringLiteral("Espécie"), {}, true},
        {QStringLiteral("SERIE"), QStringLiteral("Série"), {}, true},
        {QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("Documento"), {}, true},
        {QStringLiteral("CATEGORIA"), QStringLiteral("Categoria"), {}, true},
        {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), {}, true},
        {QStringLiteral("CHAVE_ACESSO"), QStringLiteral("Chave de Acesso")},
    });
    formLayout()->addWidget(topo);
    formLayout()->addWidget(cxGrid2, 1);

    connect(RBNotaEntrada, &QRadioButton::clicked, this, [this] { ui::guarded([this] { RBNotaClick(); }); });
    connect(RBNotaSaida, &QRadioButton::clicked, this, [this] { ui::guarded([this] { RBNotaClick(); }); });
    connect(rdbTerceiro, &QRadioButton::clicked, this, [this] { ui::guarded([this] { rdbTerceiroClick(); }); });
    // editingFinished comes from the user leaving the field or pressing Enter, not from setText.
    // Code that fills these edits therefore has to call the matching Exit method itself to refresh
    // the label.
    connect(EdtCategora, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { EdtCategoraExit(); }); });
    connect(EdtEntidade, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { EdtEntidadeExit(); }); });
    BCategoria->OnClick = [this](QObject* s) { BCategoriaClick(s); };
    BEntidade->OnClick = [this](QObject* s) { BEntidadeClick(s); };
    blocaliza->OnClick = [this](QObject* s) { blocalizaClick(s); };
    bConfirmar->OnClick = [this](QObject* s) { bConfirmarClick(s); };
    bCancelar->OnClick = [this](QObject*) { close(); };
    resize(900, 480);
}

// Presets the filters without running the search. The period ends on the server's date, not the
// workstation's, and starts 30 days earlier: on 31 March it runs from 1 March. A null
// codigoCliente leaves the entity blank for the user to fill in.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::FormShow(QObject* Sender)
{
    TF_Consult_Form::FormShow(Sender);
    const QDate hoje = frame::DataServidor().date();
    EdtDataEmissaoInicial->setDate(hoje.addDays(-30));
    EdtDataEmissaoFinal->setDate(hoje);
    EdtEntidade->setText(codigoCliente.isNull() ? QString() : codigoCliente.toString());
    EdtEntidadeExit();
    ExibeChaveAcesso(false);
}

// Switches between the two routes: true shows the key panel alone, false shows the filters and the
// grid. Panels are disabled as well as hidden, and the radio buttons lie outside them so that the
// user can always switch back.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::ExibeChaveAcesso(bool exibe)
{
    pnlChave->setVisible(exibe);
    pnlChave->setEnabled(exibe);
    PnlFiltros->setVisible(!exibe);
    PnlFiltros->setEnabled(!exibe);
    cxGrid2->setVisible(!exibe);
    cxGrid2->setEnabled(!exibe);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::LimpaCategoria()
{
    EdtCategora->setText(QStringLiteral("0"));
    EdtCategoraExit();
}

// Shared by the incoming and outgoing buttons. The category is reset first because the two kinds
// take their codes from different tables, so a code chosen for one would filter the other by an
// unrelated category. The search comes last, to use the new filters.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::RBNotaClick()
{
    ExibeChaveAcesso(false);
    LimpaCategoria();
    blocaliza->Click();
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::rdbTerceiroClick()
{
    ExibeChaveAcesso(true);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::BCategoriaClick(QObject*)
{
    EdtCategora->setFocus();
    // Must choose the same table as EdtCategoraExit, or the code picked here would get no
    // description or a wrong one there.
    const QString sql = RBNotaEntrada->isChecked()
        ? QStringLiteral(" select c.sequencial_categoria_entrada \"Código\", c.descricao \"Descrição\"\n"
                         "   from talvo_mat.categoria_nota_entrada c\n  order by 1")
        : QStringLiteral(" select c.sequencial_categoria_pedido \"Código\", c.descricao \"Descrição\"\n"
                         "   from talvo_ven.categoria_pedido c\n  order by 1");
    // A null result means nothing was picked, and the present category is kept.
    const QVariant v = Pesquisa5(sql, 1, 2, 3, framework::pgWordSearch);
    if (v.isNull())
        return;
    EdtCategora->setText(v.toString());
    EdtCategoraExit();
}

// Turns the typed code into its description. Blank and "0" both mean no category filter, and the
// edit is set back to "0" so that blocalizaClick finds a number to convert.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::EdtCategoraExit()
{
    const QString codigo = EdtCategora->text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        LblCategoria->setText(QStringLiteral("<Todas>"));
        EdtCategora->setText(QStringLiteral("0"));
        return;
    }
    LblCategoria->setText(RBNotaEntrada->isChecked()
                              ? frame::BuscaCampoTabela(QStringLiteral("talvo_mat.categoria_nota_entrada"),
                                                        QStringLiteral("descricao"),
                                                        QStringLiteral("sequencial_categoria_entrada"), QString(), codigo)
                                    .toString()
                              : frame::BuscaCampoTabela(QStringLiteral("talvo_ven.categoria_pedido"), QStringLiteral("descricao"),
                                                        QStringLiteral("sequencial_categoria_pedido"), QString(), codigo)
                                    .toString());
}

// Offers only entities that are registered as a supplier or as a client; a code typed straight
// into the edit is not held to that list.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::BEntidadeClick(QObject*)
{
    EdtEntidade->setFocus();
    const QVariant v = Pesquisa5(
        QStringLiteral(" select e.codigo_entidade \"Código\", e.nome \"Razão Social\"\n"
                       "   from talvo_ven.entidade e\n"
                       "  where exists (select 1 from talvo_mat.fornecedor f where f.id_entidade = e.id_entidade)\n"
                       "     or exists (select 1 from talvo_fin.cliente c where c.id_entidade = e.id_entidade)\n"
                       "  order by 1"),
        1, 2, 3, framework::pgWordSearch);
    if (v.isNull())
        return;
    EdtEntidade->setText(v.toString());
    EdtEntidadeExit();
}

// Refreshes the entity name; a blank code clears the label without a database lookup.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::EdtEntidadeExit()
{
    const QString codigo = EdtEntidade->text().trimmed();
    LblEntidade->setText(codigo.isEmpty() ? QString()
                                          : frame::BuscaCampoTabela(QStringLiteral("talvo_ven.entidade"), QStringLiteral("nome"),
                                                                    QStringLiteral("codigo_entidade"), QString(), codigo)
                                                .toString());
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::blocalizaClick(QObject*)
{
    // Closed first so that the new parameters take effect on opening. Rows are read again, so
    // ticks from the previous search are gone.
    Q_Documentos->Close();
    Q_Documentos->ParamByName(QStringLiteral("codigo_entidade"))->SetAsFloat(format::StrToFloat(EdtEntidade->text()));
    Q_Documentos->ParamByName(QStringLiteral("categoria"))->SetAsFloat(format::StrToFloat(EdtCategora->text()));
    // Entrada gives 0 and Saída 1, the codes the query compares; the third button gives 2, which
    // happens when bConfirmarClick repeats the search for a typed key.
    Q_Documentos->ParamByName(QStringLiteral("tipo_documento"))
        ->SetAsInteger(RBNotaEntrada->isChecked() ? 0 : RBNotaSaida->isChecked() ? 1 : 2);
    Q_Documentos->ParamByName(QStringLiteral("data_inicial"))->SetValue(QDateTime(EdtDataEmissaoInicial->date(), QTime(0, 0)));
    Q_Documentos->ParamByName(QStringLiteral("data_final"))->SetValue(QDateTime(EdtDataEmissaoFinal->date(), QTime(0, 0)));
    Q_Documentos->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetAsFloat(vSeqeuncialNotaSaida);
    Q_Documentos->Open();
}

// Inserts a link for each ticked row, or for the typed key, and closes the form only after a
// commit. A missing key, a wrong length, an empty selection or a failed insert rolls everything
// back and leaves the form open, so no partial set of links is stored.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::bConfirmarClick(QObject*)
{
    db::Database& base = frame::Data_Base();
    const bool terceiro = rdbTerceiro->isChecked();
    // Ticks made before switching to the third-party route are still in the hidden grid. Repeating
    // the search brings every row back with selecionar 0, so the loop below adds none of them
    // beside the typed key.
    if (terceiro)
        blocaliza->Click();
    // A transaction that is already open is joined, not nested, so the commit or rollback below
    // ends that one too.
    if (!base.InTransaction())
        base.StartTransaction();
    try {
        int inseridos = 0;
        // Takes a new id from the sequence for each link. The count goes up only after ExecSQL
        // returns, so it holds the inserts that succeeded.
        auto insere = [&](const QVariant& idNota, const QVariant& chave) {
            Q_InsereDocumentos->ParamByName(QStringLiteral("id_nota_saida_documentos"))
                ->SetValue(QVariant(qlonglong(frame::ProximoValorSequencia(QStringLiteral("talvo_mat.sq_nota_saida_documento")))));
            Q_InsereDocumentos->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetAsFloat(vSeqeuncialNotaSaida);
            Q_InsereDocumentos->ParamByName(QStringLiteral("id_nota_fiscal_referenciada"))->SetValue(idNota);
            Q_InsereDocumentos->ParamByName(QStringLiteral("chave_acesso"))->SetValue(chave);
            Q_InsereDocumentos->ExecSQL();
            ++inseridos;
        };
        // The user may confirm before any search has opened the query.
        if (Q_Documentos->Active()) {
            // The latest tick may still sit in an unposted edit of the current row; posting it
            // first lets the loop count that row.
            if (Q_Documentos->State() == db::dsEdit)
                Q_Documentos->Post();
            for (Q_Documentos->First(); !Q_Documentos->Eof(); Q_Documentos->Next())
                if (Q_Documentos->FieldByName(QStringLiteral("SELECIONAR"))->AsInteger() == 1)
                    insere(Q_Documentos->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value(), QVariant());
        }
        if (terceiro) {
            const QString chave = edtChaveAcesso->text();
            if (chave.trimmed().isEmpty()) {
                ui::MessageDlg(QStringLiteral("Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados"),
                               ui::mtWarning, {ui::mbOK});
                base.Rollback();
                return;
            }
            // The untrimmed text is measured: 44 characters plus a trailing blank make 45 and are
            // refused.
            if (chave.size() != 44) {
                ui::MessageDlg(QStringLiteral("Chave de Acesso deve possuir 44 dígitos"), ui::mtWarning, {ui::mbOK});
                base.Rollback();
                return;
            }
            insere(QVariant(), chave);
        }
        // Zero arises only on the grid route, when no row is ticked or no search was made, since a
        // typed key has either been inserted by now or returned above.
        if (inseridos > 0) {
            base.Commit();
            close();
        } else {
            ui::MessageDlg(QStringLiteral("Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados"),
                           ui::mtWarning, {ui::mbOK});
            base.Rollback();
        }
    } catch (const ui::SilentAbort&) {
        // The check matters because the exception may come after the commit, for instance from
        // close, when there is nothing left to roll back. The abort is then passed on without a
        // message here.
        if (base.InTransaction())
            base.Rollback();
        throw;
    } catch (const std::exception& e) {
        if (base.InTransaction())
            base.Rollback();
        // The error ends here and the form stays open, so the user can correct the selection and
        // confirm again.
        ui::MessageDlg(QStringLiteral("Problemas ao Inserir Documentos Referenciados\r") + QString::fromUtf8(e.what()),
                       ui::mtError, {ui::mbOK});
    }
}

} // namespace talvo::standalone_invoice
