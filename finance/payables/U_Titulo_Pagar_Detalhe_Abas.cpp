// The controls and datasets of the title editor's tabs that their rules work on,
// and the events that bind them: header exits, values, currency, conversion grids.

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/TituloPagarDetalheSql.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::finance::payables {

using namespace apoio;

// Builds the tabs in dependency order: first the queries and their events, then the controls, and
// last the exit and click handlers, which use controls created here such as edtFavorecido. Queries
// such as Q_Baixa, Q_Total and the two conversion ones must exist before the call, since events
// are attached to them here.
void TF_Titulo_Pagar_Detalhe::criaControlesAbas()
{
    // Shorthand for texts bound to the title's data source, so that they follow the current title
    // without code to refresh them.
    auto doTitulo = [this](QWidget* dono, const char* nome, const char* campo) {
        return texto(dono, nome, DS_TituloPagar, campo);
    };

    // Datasets of the values and the currency.
    Q_ValorAtualizado = novaConsulta(this, "Q_ValorAtualizado", sqlValorAtualizado());
    Q_ConfigTalvo = novaConsulta(this, "Q_ConfigTalvo", sqlConfigTalvo());
    Q_Resumo = novaConsulta(this, "Q_Resumo", sqlResumo());
    // Formats are set after each opening, when the result's fields can be looked up by name. The
    // mask ",0.00" groups thousands and fixes two decimals.
    Q_Resumo->AfterOpen = [this](db::DataSet&) {
        for (const char* nome : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
            Q_Resumo->FieldByName(QString::fromLatin1(nome))->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    Q_Baixa->AfterOpen = [this](db::DataSet&) { Q_BaixaAfterOpen(); };
    // Two queries share this handler, and either may open first. If the approval history opens
    // while Q_Total is still closed, there are no fields to format and the handler leaves;
    // Q_Total's own opening then applies the masks.
    auto mascaraAdiantamento = [this](db::DataSet&) {
        if (!Q_Total->Active())
            return;
        for (const char* nome : {"SALDO", "VALOR_ADIANTAMENTO", "T_RESARCIDO", "T_COMPENSADO"})
            Q_Total->FieldByName(QString::fromLatin1(nome))->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    Q_Total->AfterOpen = mascaraAdiantamento;
    Q_HistoricoAprovacao->AfterOpen = mascaraAdiantamento;
    Q_TipoBaixa->AfterOpen = [this](db::DataSet&) {
        Q_TipoBaixa->FieldByName(QStringLiteral("VALOR_PAGO"))->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    Q_TitulosAdiantamento->AfterOpen = [this](db::DataSet&) {
        // The part after the semicolon is the mask for negative values: -1234.5 shows as -1,234.50
        // with the sign in front.
        for (const char* nome : {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"})
            Q_TitulosAdiantamento->FieldByName(QString::fromLatin1(nome))->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    };
    Q_Cotacao = novaConsulta(this, "Q_Cotacao", sqlCotacao());
    // The parameters are read from the title just before each opening, so callers only close and
    // open the query. An open result doesn't follow later changes to the title; it has to be
    // reopened.
    Q_Cotacao->BeforeOpen = [this](db::DataSet&) {
        db::Query* t = MainTable;
        // A choice made in the radio group wins over the stored field, so the rate matches what is
        // on the screen. The title's ORIGEM is used only when the group has no value.
        const QString origem = RG_Origem->Value().isEmpty() ? t->FieldByName(QStringLiteral("ORIGEM"))->AsString()
                                                             : RG_Origem->Value();
        Q_Cotacao->ParamByName(QStringLiteral("ORIGEM"))->SetAsString(origem);
        Q_Cotacao->ParamByName(QStringLiteral("VALOR"))->SetValue(t->FieldByName(QStringLiteral("VALOR_CAMBIO"))->Value());
        db::Field* emissao = t->FieldByName(QStringLiteral("DATA_EMISSAO"));
        // HOJE receives the title's issue date cut to midnight, not the current day: an issue date
        // stored with 15:20 is sent as 00:00 of that day. A title without an issue date sends null
        // instead of a made-up date.
        Q_Cotacao->ParamByName(QStringLiteral("HOJE"))
            ->SetValue(emissao->IsNull() ? QVariant() : QVariant(QDateTime(emissao->AsDateTime().date(), QTime(0, 0))));
        Q_Cotacao->ParamByName(QStringLiteral("CODIGO_INDICE"))
            ->SetValue(t->FieldByName(QStringLiteral("CODIGO_INDICE"))->Value());
    };
    Q_Cotacao->AfterOpen = [this](db::DataSet&) {
        for (const char* nome : {"VALOR_CAMBIO", "COTACAO_HOJE"})
            Q_Cotacao->FieldByName(QString::fromLatin1(nome))->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    // The pointer is captured by value because the loop variable is gone by the time the handlers
    // run; each query formats its own Valor field.
    for (db::Query* q : {Q_ConversaoOrigem, Q_ConversaoDestino})
        q->AfterOpen = [q](db::DataSet&) { q->FieldByName(QStringLiteral("Valor"))->SetDisplayFormat(QStringLiteral(",0.00;-,0.00")); };
    // DECODE has no default, so the mask is CNPJ's for 'J', CPF's for 'F' and null for any other
    // entity type.
    Q_Aux = novaConsulta(this, "Q_Aux",
                         {QStringLiteral("SELECT DECODE(:TIPO_ENTIDADE, 'J', C.MASCARA_CNPJ, 'F', C.MASCARA_CPF) MASCARA "
                                         "FROM TALVO.CONFIG_TALVO C")});

    // "Histórico Pagamento": the open value, from the history or from the title.
    DS_Baixa = new dataaware::DataSource(this);
    DS_Baixa->setObjectName(QStringLiteral("DS_Baixa"));
    // Settlements have a data source of their own, so moving through them leaves the current title
    // where it is.
    DS_Baixa->SetDataSet(Q_Baixa);
    DBGrid1->SetColumns({{QStringLiteral("CONCILIADO"), QStringLiteral("Conc.")},
                         {QStringLiteral("DATA"), QStringLiteral("Data")},
                         {QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("Tipo")},
                         {QStringLiteral("CIFRA"), QStringLiteral("Moeda")},
                         {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Bruto")},
                         {QStringLiteral("ACRESCIMOS"), QStringLiteral("Acréscimos")},
                         {QStringLiteral("DESCONTOS"), QStringLiteral("Descontos")},
                         {QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido")},
                         {QStringLiteral("VALOR_COTACAO"), QStringLiteral("Cotação")},
                         {QStringLiteral("BANCO"), QStringLiteral("Banco")},
                         {QStringLiteral("AGENCIA"), QStringLiteral("Agência")},
                         {QStringLiteral("CONTA"), QStringLiteral("Conta")},
                         {QStringLiteral("SITUACAO"), QStringLiteral("Situação")},
                         {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")},
                         {QStringLiteral("OBSERVACAO"), QStringLiteral("Observações")},
                         {QStringLiteral("USUARIO"), QStringLiteral("Usuário")},
                         {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data Criação")},
                         {QStringLiteral("DESCRICAO_ORIGEM_LANCAMENTO"), QStringLiteral("Origem")}});
    DBText11 = doTitulo(TabSheet3, "DBText11", "VALOR_ATUALIZADO");
    // Placed on the summary's national panel with its "Em Aberto" row.

    // "Favorecido".
    edtFavorecido = new dataaware::TDBEdit(tbFavorecido);
    // Only the payee's code has an edit box and a look-up button. Name, tax number, bank, branch
    // and account are separate fields of the same title record, shown beside the code.
    edtFavorecido->setObjectName(QStringLiteral("edtFavorecido"));
    edtFavorecido->SetDataSource(DS_TituloPagar);
    edtFavorecido->SetDataField(QStringLiteral("CODIGO_FAVORECIDO"));
    btnFavorecido = new dataaware::TSpeedButton(QStringLiteral("btnFavorecido"), QStringLiteral("..."), QString(), tbFavorecido);
    lblCNPJ = new QLabel(QStringLiteral("CNPJ"), tbFavorecido);
    lblCNPJ->setObjectName(QStringLiteral("lblCNPJ"));
    DBTextRazaoFavorecido = doTitulo(tbFavorecido, "DBTextRazaoFavorecido", "RAZAO_FAVORECIDO");
    DBTextCGCFavorecido = doTitulo(tbFavorecido, "DBTextCGCFavorecido", "CGC_FAVORECIDO");
    DBTextBancoFavorecido = doTitulo(tbFavorecido, "DBTextBancoFavorecido", "BANCO_FAV");
    DBTextAgenciaFavorecido = doTitulo(tbFavorecido, "DBTextAgenciaFavorecido", "CODIGO_AGENCIA_FAV");
    DBTextContaFavorecido = doTitulo(tbFavorecido, "DBTextContaFavorecido", "CONTA_CORRENTE_FAV");
    {
        // Four columns hold label and value pairs. Razão Social and Banco span the last three,
        // while Agência and Conta share row 4. The stretch on empty row 5 pushes everything to the
        // top, and columns 1 and 3 take the spare width.
        auto* g = new QGridLayout(tbFavorecido);
        auto* h = new QHBoxLayout;
        h->addWidget(edtFavorecido);
        h->addWidget(btnFavorecido);
        g->addWidget(new QLabel(QStringLiteral("Favorecido"), tbFavorecido), 0, 0);
        g->addLayout(h, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Razão Social"), tbFavorecido), 1, 0);
        g->addWidget(DBTextRazaoFavorecido, 1, 1, 1, 3);
        g->addWidget(lblCNPJ, 2, 0);
        g->addWidget(DBTextCGCFavorecido, 2, 1);
        g->addWidget(new QLabel(QStringLiteral("Banco"), tbFavorecido), 3, 0);
        g->addWidget(DBTextBancoFavorecido, 3, 1, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Agência"), tbFavorecido), 4, 0);
        g->addWidget(DBTextAgenciaFavorecido, 4, 1);
        g->addWidget(new QLabel(QStringLiteral("Conta"), tbFavorecido), 4, 2);
        g->addWidget(DBTextContaFavorecido, 4, 3);
        g->setRowStretch(5, 1);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
    }

    // "Conversão": origin and destination titles, the current one in navy and bold.
    auto grade = [this](QWidget* dono, const char* nome, db::Query* q) {
        // Each call makes a separate data source, so the origin and destination grids each follow
        // their own query.
        auto* ds = new dataaware::DataSource(this);
        ds->SetDataSet(q);
        auto* g = new dataaware::TDBGrid(dono);
        g->setObjectName(QString::fromLatin1(nome));
        g->SetDataSource(ds);
        g->SetReadOnly(true);
        std::vector<dataaware::ColumnSpec> colunas;
        // The same string serves as field name and heading, so the query's aliases must match
        // these letter for letter, accents included. They are decoded as UTF-8 because fromLatin1
        // would garble names such as "Emissão" and the fields would not be found.
        for (const char* c : {"Local", "Empresa", "Chave", "Esp", "Número Título", "Emissão", "Vencimento", "Valor"})
            colunas.push_back({QString::fromUtf8(c), QString::fromUtf8(c)});
        g->SetColumns(colunas);
        // Runs for each cell drawn and takes the style from the row's key. A selected row counts
        // as selected only while its grid has the focus, so with two grids on the tab only the
        // active one gets the selection style.
        g->OnDrawColumnCell = [this, g](dataaware::TDrawCellInfo& info) {
            const EstiloLinha e =
                EstiloLinhaConversao(info.Value(QStringLiteral("Chave")).toDouble(), info.Selected && g->hasFocus());
            info.FontColor = e.cor;
            info.Bold = e.negrito;
        };
        return g;
    };
    {
        auto* l = new QVBoxLayout(tbs_Conversao);
        // The conversion of the current destination row.
        auto* dsDestino = new dataaware::DataSource(this);
        // This source shares its query with the destination grid, so selecting another row there
        // also changes the three texts above it.
        dsDestino->SetDataSet(Q_ConversaoDestino);
        auto* topo = new QHBoxLayout;
        // Each string is used three times: as the label, as the control's name and as the field
        // name. Rewording a label here would also break its binding.
        for (const char* c : {"Conversão", "Data", "Valor"}) {
            topo->addWidget(new QLabel(QString::fromUtf8(c), tbs_Conversao));
            topo->addWidget(texto(tbs_Conversao, c, dsDestino, c));
        }
        l->addLayout(topo);
        auto* origem = new QGroupBox(QStringLiteral("Origem"), tbs_Conversao);
        auto* destino = new QGroupBox(QStringLiteral("Destino"), tbs_Conversao);
        dbg_Origem = grade(origem, "dbg_Origem", Q_ConversaoOrigem);
        dbg_Destino = grade(destino, "dbg_Destino", Q_ConversaoDestino);
        (new QVBoxLayout(origem))->addWidget(dbg_Origem);
        (new QVBoxLayout(destino))->addWidget(dbg_Destino);
        // Equal stretch factors make the two groups split the remaining height evenly, while the
        // row of texts keeps its natural height.
        l->addWidget(origem, 1);
        l->addWidget(destino, 1);
    }

    // The sale order of titles settled by compensation.
    pnlOrdemVenda = new QWidget(Panel1);
    pnlOrdemVenda->setObjectName(QStringLiteral("pnlOrdemVenda"));
    edtOrdemExp = new QLineEdit(pnlOrdemVenda);
    edtOrdemExp->setObjectName(QStringLiteral("edtOrdemExp"));
    btnOrdemVenda = new dataaware::TSpeedButton(QStringLiteral("btnOrdemVenda"), QStringLiteral("..."), QString(), pnlOrdemVenda);
    {
        auto* h = new QHBoxLayout(pnlOrdemVenda);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(QStringLiteral("Ordem de Venda"), pnlOrdemVenda));
        h->addWidget(edtOrdemExp);
        h->addWidget(btnOrdemVenda);
        // The label exists before this method runs and is moved into the new panel, so hiding the
        // panel hides the label with it.
        lblOrdemVenda->setParent(pnlOrdemVenda);
        h->addWidget(lblOrdemVenda, 1);
        // The row is placed only if Panel1 really has a grid layout; the cast gives null otherwise
        // and the panel stays out of the layout. It takes row 4 across six columns.
        if (auto* g = qobject_cast<QGridLayout*>(Panel1->layout()))
            g->addWidget(pnlOrdemVenda, 4, 0, 1, 6);
        // Hidden from the start; MostraOrdemVendaCompensacao decides for each title whether it
        // shows.
        pnlOrdemVenda->setVisible(false);
    }

    // Exit rules and look-ups.
    auto saida = [](dataaware::ControlEvents* c, std::function<void(QObject*)> f) { c->OnExit = std::move(f); };
    // A control has a single OnExit slot, so a second assignment to the same control further down
    // would silently replace the first. Additional exit work belongs inside the existing handler.
    saida(DBEdit20, [this](QObject* s) { DBEdit20Exit(s); });
    saida(DBEdit13, [this](QObject* s) { DBEdit13Exit(s); });
    saida(DBEdit15, [this](QObject* s) { DBEdit15Exit(s); });
    saida(DBEdit1, [this](QObject* s) { DBEdit1Exit(s); });
    saida(DBEdit2, [this](QObject* s) { DBEdit2Exit(s); });
    saida(DBEdit10, [this](QObject* s) { DBEdit10Exit(s); });
    saida(DBDateEdit2, [this](QObject* s) { DBDateEdit2Exit(s); });
    saida(DBDateEdit3, [this](QObject* s) { DBDateEdit3Exit(s); });
    // Shares its handler with DBEdit8 below, so a change to DBEdit8Exit affects both fields.
    saida(DBDateEdit4, [this](QObject* s) { DBEdit8Exit(s); });
    saida(DBEdit7, [this](QObject* s) { DBEdit7Exit(s); });
    // Shares DBEdit7's handler in the same way; the sender passed along tells which of the two
    // fields was left.
    saida(DBEdit3, [this](QObject* s) { DBEdit7Exit(s); });
    saida(DBEdit12, [this](QObject* s) { DBEdit12Exit(s); });
    saida(DBEdit9, [this](QObject* s) { DBEdit9Exit(s); });
    saida(DBEdit16, [this](QObject* s) { DBEdit16Exit(s); });
    saida(DBEdit8, [this](QObject* s) { DBEdit8Exit(s); });
    saida(DBComboBox1, [this](QObject* s) { DBComboBox1Exit(s); });
    saida(dbMultaPerc, [this](QObject* s) { dbMultaPercExit(s); });
    saida(dbMoraPerc, [this](QObject* s) { dbMoraPercExit(s); });
    saida(VuvoduDBCalcEdit4, [this](QObject* s) { VuvoduDBCalcEdit4Exit(s); });
    saida(dbEdtTaxaBoleto, [this](QObject* s) { dbEdtTaxaBoletoExit(s); });
    saida(DBEdit4, [this](QObject* s) { DBEdit4Exit(s); });
    saida(edtFavorecido, [this](QObject* s) { edtFavorecidoExit(s); });
    b_Empresa->OnClick = [this](QObject* s) { b_EmpresaClick(s); };
    B_Local->OnClick = [this](QObject* s) { B_LocalClick(s); };
    b_Fornecedor->OnClick = [this](QObject* s) { b_FornecedorClick(s); };
    B_Especie->OnClick = [this](QObject* s) { B_EspecieClick(s); };
    b_Banco->OnClick = [this](QObject* s) { b_BancoClick(s); };
    b_indice->OnClick = [this](QObject* s) { b_indiceClick(s); };
    btnFavorecido->OnClick = [this](QObject* s) { btnFavorecidoClick(s); };
    f3(*DBEdit20, b_Empresa);
    f3(*DBEdit13, B_Local);
    f3(*DBEdit2, b_Fornecedor);
    f3(*DBEdit15, B_Especie);
    f3(*DBEdit10, b_Banco);
    f3(*DBEdit4, b_indice);
    f3(*edtFavorecido, btnFavorecido);
    // The remaining builders come last, once all the controls and handlers above are in place.
    criaControlesRateio();
    criaControlesOrigem();
}

// The sale-order row, for titles settled by compensation against receivables.
void TF_Titulo_Pagar_Detalhe::MostraOrdemVendaCompensacao()
{
    // The inner query returns one row per transaction. Without the GROUP BY, a transaction with
    // two settlement rows and three matching type rows would count as 6 instead of 1. All joins
    // are inner, so the title counts only if it has a receipt in the same transaction, a
    // settlement type of kind 'CD' and a client whose code equals the title's supplier code. The
    // key is taken from the list's current row.
    const QVariant compensados = valorConsulta(
        QStringLiteral(
            "SELECT count(1) qtde_titulos_compensados FROM (SELECT trp.id_transacao_receber_pagar "
            "FROM talvo_fin.recebimento_fatura rf, talvo_fin.transacao_receber_pagar trp, "
            "talvo_fin.transacao_titulo_pagar ttp, talvo_fin.TRANSACAO_TIPO_BAIXA ttb, talvo_fin.transacao_liquidacao tl, "
            "talvo_fin.titulo_pagar tp, talvo_fin.cliente c, talvo_fin.tipo_baixa tb, talvo_fin.indice i "
            "WHERE ttp.sequencial_titulo_pagar = :sequencial_titulo_pagar "
            "AND trp.id_transacao_receber_pagar = ttp.id_transacao_receber_pagar "
            "AND rf.id_transacao_receber_pagar = trp.id_transacao_receber_pagar "
            "AND ttb.id_transacao_receber_pagar = trp.id_transacao_receber_pagar "
            "AND tl.id_transacao_receber_pagar = trp.id_transacao_receber_pagar "
            "AND tp.sequencial_titulo_pagar = ttp.sequencial_titulo_pagar AND c.codigo_cliente = tp.codigo_fornecedor "
            "AND tb.codigo_tipo_baixa = ttb.codigo_tipo_baixa and tb.tipo = 'CD' AND i.codigo_indice = tl.codigo_indice "
            "GROUP BY trp.id_transacao_receber_pagar)"),
        {{QStringLiteral("sequencial_titulo_pagar"),
          lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Value()}});
    // A count returns a row even when nothing matches, so 0 hides the panel again after a
    // compensated title. The method therefore has to run for each title shown.
    pnlOrdemVenda->setVisible(compensados.toInt() > 0);
}

} // namespace talvo::finance::payables
