#include "finance/receivables/settlement/ComponentesLiquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao.h"

#include "finance/receivables/settlement/RegrasLiquidacao.h"
#include "finance/receivables/settlement/U_RRelatorioNotaPromissoria.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

namespace talvo::finance {

TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao = nullptr;
TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe = nullptr;

namespace {

using liquidacao::pesquisa;

const QStringList kColunasDestino{
    "SEQUENCIAL_TITULO_RECEBER", "CODIGO_EMPENHO", "CODIGO_CLIENTE", "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL",
    "DATA_VENCIMENTO", "VALOR", "NUMERO_TITULO", "MULTA", "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO",
    "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM", "CODIGO_REPRESENTANTE", "CODIGO_EMPRESA", "NUMERO_TITULO_BANCO",
    "ABATIMENTO", "DESPESAS", "CODIGO_EMPRESA_ORIGEM", "CODIGO_INDICE", "CODIGO_BANCO", "JUROS", "JUROS_BANCO",
    "JUROS_CHEQUE", "JUROS_DINHEIRO", "OBSERVACAO", "SITUACAO", "CODIGO_EMPRESA_LOCAL", "ID_ESPECIE_COBRANCA"};

QStringList sqlInsereDestino()
{
    QStringList valores;
    for (const QString& c : kColunasDestino)
        valores << QLatin1Char(':') + c;
    return {QStringLiteral("INSERT INTO /*PRG# 8003*/ TALVO_FIN.TITULO_RECEBER (") + kColunasDestino.join(QStringLiteral(", ")) +
                QLatin1Char(')'),
            QStringLiteral(" VALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
}

QStringList sqlModificaDestino()
{
    QStringList pares;
    for (const QString& c : kColunasDestino)
        pares << c + QStringLiteral(" = :") + c;
    return {QStringLiteral("UPDATE /*PRG# 8003*/ TALVO_FIN.TITULO_RECEBER SET ") + pares.join(QStringLiteral(", ")),
            QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER")};
}

QStringList sqlExcluiDestino()
{
    return {QStringLiteral("DELETE /*PRG# 8003*/ FROM TALVO_FIN.TITULO_RECEBER"),
            QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER")};
}

QStringList sqlTituloDestino()
{
    return {
        QStringLiteral("SELECT /*PRG# 8003*/ T.*, E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
        QStringLiteral("       NVL(SUBSTR(TALVO_FIN.DESCRICAO_REPRESENTANTE(T.CODIGO_REPRESENTANTE), 1, 40), '0') "
                       "RAZAO_SOCIAL_REPRESENTANTE,"),
        QStringLiteral("       EM.DESCRICAO DESCRICAO_EMPENHO, EO.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,"),
        QStringLiteral("       I.DESCRICAO DESCRICAO_INDICE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral("       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_TITULO E, TALVO_GER.EMPENHO EM,"),
        QStringLiteral("       TALVO_FIS.EMPRESA EO, TALVO_FIN.INDICE I, TALVO_FIN.CLIENTE C, TALVO_FIN.ESPECIE_COBRANCA EC"),
        QStringLiteral(" WHERE E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("   AND EM.CODIGO_EMPENHO(+) = T.CODIGO_EMPENHO"),
        QStringLiteral("   AND EO.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA"),
        QStringLiteral("   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE"),
        QStringLiteral("   AND C.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE"),
        QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA"),
        QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = -1"),
    };
}

double soma(db::Query* q, const char* campo)
{
    if (!q->Active())
        return 0;
    double total = 0;
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next())
        total += q->FieldByName(QString::fromLatin1(campo))->AsFloat();
    q->First();
    q->EnableControls();
    return total;
}

bool editando(db::DataSet* d)
{
    return d->State() == db::dsEdit || d->State() == db::dsInsert;
}

QVariant busca(const char* tabela, const char* coluna, const char* chave, const QVariant& valor)
{
    return frame::BuscaCampoTabela(QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(chave),
                                   QString(), valor);
}

void formata(db::Query* q, const char* mascara, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        if (db::Field* f = q->FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QString::fromLatin1(mascara));
}

void executa(const QStringList& sql, const QVariantMap& params)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.ParamByName(it.key())->SetValue(it.value());
    q.ExecSQL();
}

} // namespace

// ---- the destination title editor ----

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TF_Recebimento_Titulo_Conversao* conversao)
    : framework::TF_DetailGrid2(conversao), conversao_(conversao)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    dataaware::DataSource* ds = conversao->DS_Titulo_Destino;
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    auto edit = [corpo, ds](const char* nome, const char* campo) {
        auto* e = new dataaware::TDBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    auto texto = [corpo, ds](const char* nome, const char* campo) {
        auto* t = new dataaware::TDBText(QString::fromLatin1(nome), corpo);
        t->SetDataSource(ds);
        t->SetDataField(QString::fromLatin1(campo));
        return t;
    };
    auto data = [corpo, ds](const char* nome, const char* campo) {
        auto* d = new dataaware::TDBDateEdit(corpo);
        d->setObjectName(QString::fromLatin1(nome));
        d->SetDataSource(ds);
        d->SetDataField(QString::fromLatin1(campo));
        return d;
    };
    auto botao = [corpo](const char* nome) {
        return new dataaware::TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."), QString(), corpo);
    };
    auto rotulo = [corpo](const char* nome, const QString& t = {}) {
        auto* l = new QLabel(t, corpo);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    DBEdit_Numero = edit("DBEdit_Numero", "NUMERO_TITULO");
    DBText_Cliente = texto("DBText_Cliente", "CODIGO_CLIENTE");
    Label30 = rotulo("Label30");
    DBEdit_Local = edit("DBEdit_Local", "CODIGO_EMPRESA_LOCAL");
    b_Local = botao("b_Local");
    DBText_Local = texto("DBText_Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM");
    DBEdit_Empresa = edit("DBEdit_Empresa", "CODIGO_EMPRESA");
    b_empresa = botao("b_empresa");
    Label42 = rotulo("Label42");
    DBEdit_Especie = edit("DBEdit_Especie", "CODIGO_ESPECIE");
    B_Especie = botao("B_Especie");
    DBText_Especie = texto("DBText_Especie", "DESCRICAO_ESPECIE_TITULO");
    DBEdit_Representante = edit("DBEdit_Representante", "CODIGO_REPRESENTANTE");
    b_representante = botao("b_representante");
    DBText_Representante = texto("DBText_Representante", "RAZAO_SOCIAL_REPRESENTANTE");
    Label_Empenho = rotulo("Label_Empenho", QStringLiteral("Empenho"));
    DBEdit_Empenho = edit("DBEdit_Empenho", "CODIGO_EMPENHO");
    b_empenho = botao("b_empenho");
    DBText_Empenho = texto("DBText_Empenho", "DESCRICAO_EMPENHO");
    DBEdit_Especie_Cobranca = edit("DBEdit_Especie_Cobranca", "ID_ESPECIE_COBRANCA");
    b_Especie_Cobranca = botao("b_Especie_Cobranca");
    DBText_Especie_Cobranca = texto("DBText_Especie_Cobranca", "DESCRICAO_ESPECIE_COBRANCA");
    DBEdit_Banco = edit("DBEdit_Banco", "CODIGO_BANCO");
    b_banco = botao("b_banco");
    Label36 = rotulo("Label36");
    DBEdit_Indice = edit("DBEdit_Indice", "CODIGO_INDICE");
    b_indice = botao("b_indice");
    DBText_Indice = texto("DBText_Indice", "DESCRICAO_INDICE");
    DBDateEdit_Emissao = data("DBDateEdit_Emissao", "DATA_EMISSAO");
    DBDateEdit_Vencimento_Original = data("DBDateEdit_Vencimento_Original", "DATA_VENCIMENTO_ORIGINAL");
    DBDateEdit_Vencimento = data("DBDateEdit_Vencimento", "DATA_VENCIMENTO");
    DBEdit_Valor = edit("DBEdit_Valor", "VALOR");
    DBEdit_Multa = edit("DBEdit_Multa", "MULTA");
    DBEdit_Mora = edit("DBEdit_Mora", "MORA_DIARIA");
    DBEdit_Desconto = edit("DBEdit_Desconto", "DESCONTO");
    DBDateEdit_Desconto = data("DBDateEdit_Desconto", "DATA_DESCONTO");
    DBEdit_Despesas = edit("DBEdit_Despesas", "DESPESAS");
    DBEdit_Numero_Banco = edit("DBEdit_Numero_Banco", "NUMERO_TITULO_BANCO");
    DBEdit_Observacao = edit("DBEdit_Observacao", "OBSERVACAO");
    DBEdit_Observacao->setMaxLength(1024);
    DBText_Origem = texto("DBText_Origem", "ORIGEM");
    DBText_Chave = texto("DBText_Chave", "SEQUENCIAL_TITULO_RECEBER");
    for (dataaware::TDBEdit* e : {DBEdit_Numero, DBEdit_Empresa})
        Q_UNUSED(e);

    int l = 0;
    auto linha = [&](QWidget* r, std::initializer_list<QWidget*> ws) {
        g->addWidget(r, l, 0);
        auto* h = new QHBoxLayout;
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch(1);
        g->addLayout(h, l++, 1);
    };
    auto r = [corpo](const QString& t) { return new QLabel(t, corpo); };
    linha(r(QStringLiteral("Número")), {DBEdit_Numero, r(QStringLiteral("Chave")), DBText_Chave});
    linha(r(QStringLiteral("Cliente")), {DBText_Cliente, Label30});
    linha(r(QStringLiteral("Local")), {DBEdit_Local, b_Local, DBText_Local});
    linha(r(QStringLiteral("Empresa")), {DBEdit_Empresa, b_empresa, Label42});
    linha(r(QStringLiteral("Espécie")), {DBEdit_Especie, B_Especie, DBText_Especie});
    linha(r(QStringLiteral("Agente")), {DBEdit_Representante, b_representante, DBText_Representante});
    linha(Label_Empenho, {DBEdit_Empenho, b_empenho, DBText_Empenho});
    linha(r(QStringLiteral("Espécie Cobrança")), {DBEdit_Especie_Cobranca, b_Especie_Cobranca, DBText_Especie_Cobranca});
    linha(r(QStringLiteral("Banco")), {DBEdit_Banco, b_banco, Label36});
    linha(r(QStringLiteral("Moeda")), {DBEdit_Indice, b_indice, DBText_Indice});
    linha(r(QStringLiteral("Emissão")), {DBDateEdit_Emissao, r(QStringLiteral("Vencimento Original")),
                                         DBDateEdit_Vencimento_Original, r(QStringLiteral("Vencimento")),
                                         DBDateEdit_Vencimento});
    linha(r(QStringLiteral("Valor")), {DBEdit_Valor, r(QStringLiteral("Multa")), DBEdit_Multa,
                                       r(QStringLiteral("Mora Diária")), DBEdit_Mora});
    linha(r(QStringLiteral("Desconto")), {DBEdit_Desconto, r(QStringLiteral("%  até")), DBDateEdit_Desconto,
                                          r(QStringLiteral("Despesas")), DBEdit_Despesas});
    linha(r(QStringLiteral("Nº Título Banco")), {DBEdit_Numero_Banco, r(QStringLiteral("Origem")), DBText_Origem});
    linha(r(QStringLiteral("Observação")), {DBEdit_Observacao});
    formLayout()->addWidget(corpo, 1);
    FirstTabField = DBEdit_Local;

    auto guarda = [this](std::function<void()> f) { return [this, f](QObject*) { ui::guarded(this, f); }; };
    DBEdit_Local->OnExit = guarda([this] { LocalExit(); });
    DBEdit_Empresa->OnExit = guarda([this] { EmpresaExit(); });
    DBEdit_Especie->OnExit = guarda([this] { EspecieExit(); });
    DBEdit_Representante->OnExit = guarda([this] { RepresentanteExit(); });
    DBEdit_Empenho->OnExit = guarda([this] { EmpenhoExit(); });
    DBEdit_Especie_Cobranca->OnExit = guarda([this] { EspecieCobrancaExit(); });
    DBEdit_Banco->OnExit = guarda([this] { BancoExit(); });
    DBEdit_Indice->OnExit = guarda([this] { IndiceExit(); });
    DBDateEdit_Vencimento_Original->OnExit = guarda([this] { VencimentoOriginalExit(); });
    DBEdit_Desconto->OnEnter = [this](QObject*) { DescontoEnter(); };
    DBDateEdit_Desconto->OnEnter = [this](QObject*) { DataDescontoEnter(); };

    // Each look-up writes a chosen code into its field and runs the field's exit.
    struct Pesquisa {
        dataaware::TDBEdit* campo;
        dataaware::TSpeedButton* botao;
        const char* coluna;
        std::function<QStringList()> sql;
        int resultado;
        bool palavra;
        std::function<void()> saida;
    };
    const QStringList empresas{QStringLiteral("Select /*PRG# 8004*/ razao_social \"Empresa\", codigo_empresa \"Código\" "
                                              "FROM TALVO_FIS.Empresa"),
                               QStringLiteral("WHERE razao_social like :wordsearch"),
                               QStringLiteral("  AND TALVO.PERMISSAO_EMPRESA(Empresa.Codigo_Empresa)=1 ")};
    const std::vector<Pesquisa> pesquisas{
        {DBEdit_Local, b_Local, "CODIGO_EMPRESA_LOCAL", [empresas] { return empresas; }, 2, true, [this] { LocalExit(); }},
        {DBEdit_Empresa, b_empresa, "CODIGO_EMPRESA", [empresas] { return empresas; }, 2, true, [this] { EmpresaExit(); }},
        {DBEdit_Especie, B_Especie, "CODIGO_ESPECIE",
         [] {
             return QStringList{QStringLiteral("SELECT /*PRG# 8004*/ descricao \"Descrição\", Codigo_especie \"Código\""),
                                QStringLiteral("  FROM TALVO_FIN.ESPECIE_TITULO"), QStringLiteral("  ORDER BY descricao")};
         },
         2, false, [this] { EspecieExit(); }},
        {DBEdit_Representante, b_representante, "CODIGO_REPRESENTANTE",
         [] {
             return QStringList{QStringLiteral("SELECT /*PRG# 8004*/ razao_social \"Razão Social\", codigo_representante "
                                               "\"Código\" FROM TALVO_FIN.Representante"),
                                QStringLiteral("WHERE razao_social like :wordsearch")};
         },
         2, true, [this] { RepresentanteExit(); }},
        {DBEdit_Empenho, b_empenho, "CODIGO_EMPENHO", [this] { return SqlPesquisaEmpenho(); }, 2, true,
         [this] { EmpenhoExit(); }},
        {DBEdit_Especie_Cobranca, b_Especie_Cobranca, "ID_ESPECIE_COBRANCA",
         [] {
             return QStringList{QStringLiteral("SELECT /*PRG# 8004*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""),
                                QStringLiteral(" FROM TALVO_FIN.ESPECIE_COBRANCA"),
                                QStringLiteral(" WHERE DESCRICAO like :wordsearch ")};
         },
         1, true, [this] { EspecieCobrancaExit(); }},
        {DBEdit_Banco, b_banco, "CODIGO_BANCO",
         [] {
             return QStringList{QStringLiteral("Select /*PRG# 8004*/ Nome \"Nome\", codigo_banco \"Código\" FROM TALVO_FIN.Banco"),
                                QStringLiteral("WHERE nome like :wordsearch")};
         },
         2, true, [this] { BancoExit(); }},
        {DBEdit_Indice, b_indice, "CODIGO_INDICE",
         [] {
             return QStringList{QStringLiteral("SELECT /*PRG# 8004*/ descricao \"Descricao\", codigo_indice \"Código\""),
                                QStringLiteral("  FROM TALVO_FIN.Indice")};
         },
         2, false, [this] { IndiceExit(); }},
    };
    for (const Pesquisa& p : pesquisas) {
        p.botao->OnClick = guarda([this, p] {
            const QVariant v = pesquisa(p.sql(), {{QStringLiteral("codigo_empresa"),
                                                   destino()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()}},
                                        p.resultado, p.palavra);
            if (v.isNull())
                return;
            db::Query* d = destino();
            if (!editando(d))
                d->Edit();
            d->FieldByName(QString::fromLatin1(p.coluna))->SetValue(v);
            p.saida();
        });
        dataaware::TSpeedButton* b = p.botao;
        p.campo->OnKeyDown = [b](QObject*, ui::Word& key, ui::TShiftState) {
            if (key == ui::VK_F3 && b->isEnabled())
                b->Click();
        };
    }
    resize(640, 560);
}

db::Query* TF_Recebimento_Titulo_Conversao_Detalhe::destino() const
{
    return conversao_->Q_Titulo_Destino;
}

QStringList TF_Recebimento_Titulo_Conversao_Detalhe::SqlPesquisaEmpenho() const
{
    QStringList sql{QStringLiteral(" SELECT X.* FROM( "),
                    QStringLiteral("Select /*PRG# 8004*/ empenho.descricao \"Descrição\", empenho.codigo_empenho \"Código\" "),
                    QStringLiteral("  FROM TALVO_GER.Empenho, TALVO_GER.grupo_empenho"),
                    QStringLiteral(" WHERE grupo_empenho.codigo_grupo_empenho = empenho.codigo_grupo_empenho"),
                    QStringLiteral(" AND grupo_empenho.tipo in ('R','I') "),
                    QStringLiteral("   AND empenho.descricao like :wordsearch")};
    if (plano_contas_unificado != 0)
        sql << QStringLiteral("   AND empenho.codigo_empenho IN (SELECT c.conta FROM talvo_fis.conta_contabil c")
            << QStringLiteral("        WHERE (c.codigo_empresa = :codigo_empresa OR c.codigo_empresa IN (SELECT f.codigo_empresa "
                              "FROM talvo_fis.filial f WHERE f.codigo_empresa_filial = :codigo_empresa))")
            << QStringLiteral("          AND talvo_fis.pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0)");
    sql << QStringLiteral(")X ") << QStringLiteral(" ORDER BY \"Código\" ");
    return sql;
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit_Local;
    framework::TF_DetailGrid2::FormShow(Sender);
    Label30->setText(busca("TALVO_FIN.CLIENTE", "razao_social", "codigo_cliente",
                           destino()->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value())
                         .toString());
    plano_contas_unificado = frame::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    Label_Empenho->setText(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    EmpresaExit();
    BancoExit();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::LocalExit()
{
    db::Query* d = destino();
    if (editando(d))
        d->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM"))
            ->SetValue(busca("TALVO_FIS.Empresa", "Razao_Social", "codigo_empresa",
                             d->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EmpresaExit()
{
    Label42->setText(busca("TALVO_FIS.Empresa", "Razao_Social", "codigo_empresa",
                           destino()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value())
                         .toString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EspecieExit()
{
    db::Query* d = destino();
    if (editando(d))
        d->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO"))
            ->SetValue(busca("TALVO_FIN.ESPECIE_TITULO", "Descricao", "codigo_especie",
                             d->FieldByName(QStringLiteral("CODIGO_ESPECIE"))->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::RepresentanteExit()
{
    db::Query* d = destino();
    if (editando(d))
        d->FieldByName(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE"))
            ->SetValue(busca("TALVO_FIN.REPRESENTANTE", "razao_social", "codigo_representante",
                             d->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EmpenhoExit()
{
    db::Query* d = destino();
    const QVariant v = d->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value();
    if (editando(d) && !v.isNull())
        d->FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))->SetValue(busca("TALVO_GER.EMPENHO", "descricao", "codigo_empenho", v));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EspecieCobrancaExit()
{
    db::Query* d = destino();
    const QVariant v = d->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->Value();
    if (v.isNull())
        return;
    if (!editando(d))
        d->Edit();
    d->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
        ->SetValue(busca("TALVO_FIN.Especie_Cobranca", "Descricao", "id_especie_cobranca", v));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::BancoExit()
{
    const QVariant v = destino()->FieldByName(QStringLiteral("CODIGO_BANCO"))->Value();
    Label36->setText(v.isNull() ? QString() : busca("TALVO_FIN.Banco", "Nome", "codigo_banco", v).toString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::IndiceExit()
{
    db::Query* d = destino();
    const QVariant v = d->FieldByName(QStringLiteral("CODIGO_INDICE"))->Value();
    if (editando(d))
        d->FieldByName(QStringLiteral("DESCRICAO_INDICE"))->SetValue(busca("TALVO_FIN.Indice", "Descricao", "codigo_indice", v));
    const QString mascara = busca("TALVO_FIN.Indice", "mascara", "codigo_indice", v).toString();
    formata(d, mascara.toLatin1().constData(), {"VALOR", "MULTA", "DESPESAS"});
}

void TF_Recebimento_Titulo_Conversao_Detalhe::VencimentoOriginalExit()
{
    db::Query* d = destino();
    if (d->State() != db::dsInsert)
        return;
    d->FieldByName(QStringLiteral("DATA_VENCIMENTO"))->SetValue(d->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->Value());
    DBDateEdit_Vencimento->setEnabled(false);
    DBEdit_Indice->setFocus(Qt::OtherFocusReason);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DescontoEnter()
{
    DBDateEdit_Desconto->setEnabled(true);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DataDescontoEnter()
{
    db::Query* d = destino();
    if (d->FieldByName(QStringLiteral("DESCONTO"))->AsFloat() != 0)
        return;
    if (editando(d))
        d->FieldByName(QStringLiteral("DATA_DESCONTO"))->Clear();
    DBDateEdit_Desconto->setEnabled(false);
    DBEdit_Despesas->setFocus(Qt::OtherFocusReason);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::Q_Titulo_DestinoBeforePost()
{
    db::Query* d = destino();
    db::Database& base = frame::Data_Base();
    d->FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
        ->SetValue(busca("TALVO_FIN.ESPECIE_TITULO", "sequencial_especie_titulo", "codigo_especie",
                         d->FieldByName(QStringLiteral("CODIGO_ESPECIE"))->Value()));
    const QVariant empenho = d->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value();
    db::Query grupo;
    grupo.SetDatabase(&base);
    grupo.SQL().setLines({QStringLiteral("select /*PRG# 8003*/ g.tipo from talvo_ger.empenho e, talvo_ger.grupo_empenho g"),
                          QStringLiteral(" where g.codigo_grupo_empenho = e.codigo_grupo_empenho "),
                          QStringLiteral("   and e.codigo_empenho = :codigo_empenho "),
                          QStringLiteral("   and g.tipo in ('R','I') ")});
    grupo.ParamByName(QStringLiteral("codigo_empenho"))->SetValue(empenho);
    grupo.Open();
    if (grupo.IsEmpty()) {
        ui::MessageDlg(plano_contas_unificado != 0
                           ? QStringLiteral("A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                           : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não "
                                            "Operacionais' !"),
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    if (plano_contas_unificado == 1 && !empenho.isNull()) {
        db::Query conta;
        conta.SetDatabase(&base);
        conta.SQL().setLines(
            {QStringLiteral("SELECT COUNT(*) N FROM talvo_ger.empenho e, talvo_fis.conta_contabil c"),
             QStringLiteral(" WHERE e.codigo_empenho = :codigo_empenho AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1"),
             QStringLiteral("   AND c.conta = e.codigo_empenho"),
             QStringLiteral("   AND (c.codigo_empresa = :codigo_empresa OR c.codigo_empresa IN (SELECT f.codigo_empresa "
                            "FROM talvo_fis.filial f WHERE f.codigo_empresa_filial = :codigo_empresa))"),
             QStringLiteral("   AND talvo_fis.pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0")});
        conta.ParamByName(QStringLiteral("codigo_empenho"))->SetValue(empenho);
        conta.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(d->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        conta.Open();
        if (conta.FieldByName(QStringLiteral("N"))->AsInteger() == 0) {
            ui::MessageDlg(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                          "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
                           ui::mtError, {ui::mbOK});
            ui::Abort();
        }
    }
}

// ---- the conversion window ----

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(TF_Recebimento_Titulo* liquidacao)
    : framework::TFilter(liquidacao), liquidacao_(liquidacao)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Conversao"));
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    F_Recebimento_Titulo_Conversao = this;
    AbreNotaPromissoria = [](qlonglong titulo) { ImprimeNotasPromissorias({double(titulo)}); };

    Q_Total = new db::Query(this);
    Q_Total->setObjectName(QStringLiteral("Q_Total"));
    Q_Total->SetDatabase(&frame::Data_Base());
    Q_Total->SQL().setLines({QStringLiteral("SELECT /*PRG# 8003*/ SUM(VALOR_BRUTO) VALOR"),
                             QStringLiteral("  FROM WORK_RECEBIMENTO")});
    Q_Total->AfterOpen = [this](db::DataSet&) {
        formata(Q_Total, ",0.00", {"VALOR"});
        lbTotalOrigem->setText(format::FormatFloat(QStringLiteral(",0.00"), Q_Total->FieldByName(QStringLiteral("VALOR"))->AsFloat()));
    };
    Q_Titulo_Destino = new db::Query(this);
    Q_Titulo_Destino->setObjectName(QStringLiteral("Q_Titulo_Destino"));
    Q_Titulo_Destino->SetDatabase(&frame::Data_Base());
    Q_Titulo_Destino->SQL().setLines(sqlTituloDestino());
    Q_Titulo_Destino->SetCachedUpdates(true);
    Upd_Titulo_Destino = new db::UpdateSQL(this);
    Upd_Titulo_Destino->setObjectName(QStringLiteral("Upd_Titulo_Destino"));
    Upd_Titulo_Destino->InsertSQL().setLines(sqlInsereDestino());
    Upd_Titulo_Destino->ModifySQL().setLines(sqlModificaDestino());
    Upd_Titulo_Destino->DeleteSQL().setLines(sqlExcluiDestino());
    Q_Titulo_Destino->SetUpdateObject(Upd_Titulo_Destino);
    Q_Titulo_Destino->AfterOpen = [this](db::DataSet&) {
        formata(Q_Titulo_Destino, ",0.00", {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"});
        formata(Q_Titulo_Destino, ",0.0000", {"MORA_DIARIA"});
    };
    Q_Titulo_Destino->BeforeInsert = [this](db::DataSet&) { Q_Titulo_DestinoBeforeInsert(); };
    Q_Titulo_Destino->AfterInsert = [this](db::DataSet&) { Q_Titulo_DestinoAfterInsert(); };
    Q_Titulo_Destino->BeforePost = [this](db::DataSet&) { detalhe_->Q_Titulo_DestinoBeforePost(); };
    DS_Total = new dataaware::DataSource(this);
    DS_Total->SetDataSet(Q_Total);
    DS_Titulo_Destino = new dataaware::DataSource(this);
    DS_Titulo_Destino->setObjectName(QStringLiteral("DS_Titulo_Destino"));
    DS_Titulo_Destino->SetDataSet(Q_Titulo_Destino);

    lbCliente = new QLabel(this);
    lbCliente->setObjectName(QStringLiteral("lbCliente"));
    formLayout()->addWidget(lbCliente);

    auto* origem = new QGroupBox(QStringLiteral("Títulos"), this);
    auto* vo = new QVBoxLayout(origem);
    DBGrid1 = new dataaware::TDBGrid(origem);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(liquidacao->DS_Recebimento_Titulo);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetColumns({{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
                         {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave")},
                         {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie")},
                         {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número Titulo")},
                         {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento")},
                         {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Valor")}});
    vo->addWidget(DBGrid1, 1);
    auto* ho = new QHBoxLayout;
    lbTotalOrigem = new QLabel(QStringLiteral("0,00"), origem);
    lbTotalOrigem->setObjectName(QStringLiteral("lbTotalOrigem"));
    b_exclui_origem = new dataaware::TSpeedButton(QStringLiteral("b_exclui_origem"), QStringLiteral("E&xclui"),
                                                  QStringLiteral("Exclui o registro corrente"), origem);
    ho->addWidget(lbTotalOrigem);
    ho->addStretch(1);
    ho->addWidget(b_exclui_origem);
    vo->addLayout(ho);
    formLayout()->addWidget(origem, 1);

    auto* destinoG = new QGroupBox(QStringLiteral("Novos Títulos"), this);
    auto* vd = new QVBoxLayout(destinoG);
    DBGrid2 = new dataaware::TDBGrid(destinoG);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->SetDataSource(DS_Titulo_Destino);
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetColumns({{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
                         {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave")},
                         {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie")},
                         {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número Título")},
                         {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
    vd->addWidget(DBGrid2, 1);
    auto* hd = new QHBoxLayout;
    lbTotalTitulo = new QLabel(QStringLiteral("0,00"), destinoG);
    lbTotalTitulo->setObjectName(QStringLiteral("lbTotalTitulo"));
    b_adiciona = new dataaware::TSpeedButton(QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona"), QString(), destinoG);
    b_modifica = new dataaware::TSpeedButton(QStringLiteral("b_modifica"), QStringLiteral("&Modifica"), QString(), destinoG);
    b_exclui = new dataaware::TSpeedButton(QStringLiteral("b_exclui"), QStringLiteral("&Exclui"), QString(), destinoG);
    B_Imprime = new dataaware::TSpeedButton(QStringLiteral("B_Imprime"), QStringLiteral("Im&prime"), QString(), destinoG);
    hd->addWidget(lbTotalTitulo);
    hd->addStretch(1);
    for (auto* b : {b_adiciona, b_modifica, b_exclui, B_Imprime})
        hd->addWidget(b);
    vd->addLayout(hd);
    formLayout()->addWidget(destinoG, 1);

    PopupMenu1 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu1"), this);
    Exclui1 = PopupMenu1->add(
        new dataaware::TMenuItem(QStringLiteral("Exclui1"), QStringLiteral("E&xclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), this));
    Exclui1->setShortcutContext(Qt::WidgetShortcut);
    DBGrid1->addAction(Exclui1);
    PopupMenu2 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu2"), this);
    Adiciona1 = PopupMenu2->add(
        new dataaware::TMenuItem(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert), this));
    Modifica1 = PopupMenu2->add(
        new dataaware::TMenuItem(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), QKeySequence(Qt::Key_Return), this));
    Exclui2 = PopupMenu2->add(
        new dataaware::TMenuItem(QStringLiteral("Exclui2"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), this));
    for (auto* m : {Adiciona1, Modifica1, Exclui2}) {
        m->setShortcutContext(Qt::WidgetShortcut);
        DBGrid2->addAction(m);
    }

    auto guarda = [this](std::function<void()> f) { return [this, f](QObject*) { ui::guarded(this, f); }; };
    b_exclui_origem->OnClick = guarda([this] { b_exclui_origemClick(); });
    b_adiciona->OnClick = guarda([this] { b_adicionaClick(); });
    b_modifica->OnClick = guarda([this] { b_modificaClick(); });
    b_exclui->OnClick = guarda([this] { b_excluiClick(); });
    B_Imprime->OnClick = guarda([this] { B_ImprimeClick(); });
    auto seHabilitado = [](dataaware::TSpeedButton* b) {
        return [b](QObject*) {
            if (b->Enabled())
                b->Click();
        };
    };
    Exclui1->OnClick = seHabilitado(b_exclui_origem);
    Adiciona1->OnClick = seHabilitado(b_adiciona);
    Modifica1->OnClick = seHabilitado(b_modifica);
    Exclui2->OnClick = seHabilitado(b_exclui);
    DBGrid2->OnDblClick = [this](QObject*) { b_modifica->Click(); };

    detalhe_ = new TF_Recebimento_Titulo_Conversao_Detalhe(this);
    F_Recebimento_Titulo_Conversao_Detalhe = detalhe_;
    resize(680, 600);
}

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao()
{
    if (F_Recebimento_Titulo_Conversao_Detalhe == detalhe_)
        F_Recebimento_Titulo_Conversao_Detalhe = nullptr;
    if (F_Recebimento_Titulo_Conversao == this)
        F_Recebimento_Titulo_Conversao = nullptr;
}

void TF_Recebimento_Titulo_Conversao::showEvent(QShowEvent* event)
{
    framework::TFilter::showEvent(event);
    if (!event->spontaneous())
        ui::guarded(this, [this] { FormShow(); });
}

void TF_Recebimento_Titulo_Conversao::FormShow()
{
    db::Query* t = liquidacao_->Q_Recebimento_Titulo;
    const QVariant cliente = t->Active() ? t->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value() : QVariant();
    lbCliente->setText(cliente.toString() + QStringLiteral(" - ") +
                       busca("TALVO_FIN.CLIENTE", "razao_social", "codigo_cliente", cliente).toString());
    Q_Total->Close();
    Q_Total->Open();
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick()
{
    db::Query* t = liquidacao_->Q_Recebimento_Titulo;
    if (!t->Active() || t->IsEmpty())
        return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    db::Database& base = frame::Data_Base();
    try {
        if (!base.InTransaction())
            base.StartTransaction();
        t->Delete();
        t->ApplyUpdates();
        base.Commit();
    } catch (...) {
        if (base.InTransaction())
            base.Rollback();
        throw;
    }
    t->CommitUpdates();
    Q_Total->Close();
    Q_Total->Open();
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforeInsert()
{
    Q_Total->Close();
    Q_Total->Open();
    valor_novo_titulo = Q_Total->FieldByName(QStringLiteral("VALOR"))->AsFloat() - soma(Q_Titulo_Destino, "VALOR");
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterInsert()
{
    db::Query* d = Q_Titulo_Destino;
    db::Query* t = liquidacao_->Q_Recebimento_Titulo;
    auto poe = [d](const char* campo, const QVariant& v) { d->FieldByName(QString::fromLatin1(campo))->SetValue(v); };
    auto doTrabalho = [t](const char* campo) { return t->FieldByName(QString::fromLatin1(campo))->Value(); };
    const qlonglong id = frame::ProximoValorSequencia(QStringLiteral("talvo_fin.sq_titulo_receber"));
    poe("SEQUENCIAL_TITULO_RECEBER", id);
    poe("NUMERO_TITULO", QString::number(id));
    for (const char* c : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"})
        poe(c, doTrabalho("CODIGO_EMPRESA"));
    poe("ORIGEM", QStringLiteral("D"));
    for (const char* c : {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA"})
        poe(c, doTrabalho(c));
    poe("DATA_EMISSAO", doTrabalho("DATA"));
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"})
        poe(c, 0);
    poe("NUMERO_TITULO_BANCO", QStringLiteral("."));
    db::Query e;
    e.SetDatabase(&frame::Data_Base());
    e.SQL().setLines({QStringLiteral("SELECT /*PRG# 8003*/ descricao FROM talvo_fin.especie_titulo"),
                      QStringLiteral(" WHERE codigo_especie = 'NPR' ")});
    e.Open();
    if (!e.IsEmpty()) {
        poe("CODIGO_ESPECIE", QStringLiteral("NPR"));
        poe("DESCRICAO_ESPECIE_TITULO", e.FieldByName(QStringLiteral("DESCRICAO"))->Value());
    }
    poe("VALOR", valor_novo_titulo > 0 ? valor_novo_titulo : 0.0);
}

double TF_Recebimento_Titulo_Conversao::Total_Titulo()
{
    const double total = soma(Q_Titulo_Destino, "VALOR");
    lbTotalTitulo->setText(format::FormatFloat(QStringLiteral(",0.00"), total));
    return total;
}

void TF_Recebimento_Titulo_Conversao::b_adicionaClick()
{
    detalhe_->NovoRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick()
{
    if (!Q_Titulo_Destino->Active() || Q_Titulo_Destino->IsEmpty())
        return;
    detalhe_->AlteraRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick()
{
    if (!Q_Titulo_Destino->Active() || Q_Titulo_Destino->IsEmpty())
        return;
    detalhe_->ExcluiRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick()
{
    if (!Q_Titulo_Destino->Active() || Q_Titulo_Destino->IsEmpty())
        return;
    const qlonglong titulo = qlonglong(Q_Titulo_Destino->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat());
    if (AbreNotaPromissoria)
        AbreNotaPromissoria(titulo);
}

void TF_Recebimento_Titulo_Conversao::gravaConversao()
{
    db::Database& base = frame::Data_Base();
    db::Query* t = liquidacao_->Q_Recebimento_Titulo;
    if (!base.InTransaction())
        base.StartTransaction();
    liquidacao::ConfereSaldoTitulos(base);
    const qlonglong conversao = frame::ProximoValorSequencia(QStringLiteral("talvo_fin.sq_conversao_titulo_receber"));
    const QVariant data = t->FieldByName(QStringLiteral("DATA"))->Value();
    executa({QStringLiteral("INSERT INTO /*PRG# 8003*/ talvo_fin.conversao_titulo_receber(sequencial_conversao, data, "
                            "codigo_cliente) "),
             QStringLiteral("     VALUES(:sequencial_conversao, :data, :codigo_cliente) ")},
            {{QStringLiteral("sequencial_conversao"), conversao},
             {QStringLiteral("data"), data.isNull() ? QVariant() : QVariant(QDateTime(data.toDateTime().date(), QTime(0, 0)))},
             {QStringLiteral("codigo_cliente"), t->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value()}});
    auto itens = [conversao](db::Query* q, const char* coluna) {
        q->CommitUpdates();
        q->DisableControls();
        struct Libera {
            db::Query* q;
            ~Libera() { q->EnableControls(); }
        } libera{q};
        for (q->First(); !q->Eof(); q->Next())
            executa({QStringLiteral("INSERT INTO /*PRG# 8003*/ talvo_fin.item_conversao_receber(sequencial_item_conversao, "
                                    "sequencial_conversao, %1) ")
                         .arg(QString::fromLatin1(coluna)),
                     QStringLiteral("     VALUES(talvo_fin.sq_item_conversao_receber.nextval, :sequencial_conversao, "
                                    ":%1) ")
                         .arg(QString::fromLatin1(coluna))},
                    {{QStringLiteral("sequencial_conversao"), conversao},
                     {QString::fromLatin1(coluna), q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value()}});
        q->First();
    };
    if (t->Active()) {
        itens(t, "sequencial_titulo_origem");
        // The origin titles stand settled by the conversion's type, so they leave
        // the open list and show among the settled ones until it is reversed.
        QList<qlonglong> origens;
        for (t->First(); !t->Eof(); t->Next())
            origens << qlonglong(t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat());
        t->First();
        const QString colunas = QStringLiteral("SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, "
                                               "VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, "
                                               "CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO");
        for (qlonglong o : origens)
            executa({QStringLiteral("INSERT INTO /*PRG# 8003*/ TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, ") +
                         colunas + QLatin1Char(')'),
                     QStringLiteral("SELECT TALVO_FIN.SQ_RECEBIMENTO_FATURA.NEXTVAL, ") + colunas,
                     QStringLiteral("  FROM WORK_RECEBIMENTO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO")},
                    {{QStringLiteral("TITULO"), o}});
    }
    if (Q_Titulo_Destino->Active())
        itens(Q_Titulo_Destino, "sequencial_titulo_destino");
    base.Commit();
}

void TF_Recebimento_Titulo_Conversao::B_OKClick(QObject* Sender)
{
    db::Query* t = liquidacao_->Q_Recebimento_Titulo;
    const bool semOrigem = !t->Active() || t->IsEmpty();
    const bool semDestino = !Q_Titulo_Destino->Active() || Q_Titulo_Destino->IsEmpty();
    if (semOrigem && semDestino) {
        ui::MessageDlg(QStringLiteral("Dados inválidos ! Processo Cancelado."), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    Q_Total->Close();
    Q_Total->Open();
    const QString destino = format::FormatFloat(QStringLiteral(",##0.00"), soma(Q_Titulo_Destino, "VALOR"));
    const QString origem = format::FormatFloat(QStringLiteral(",##0.00"), Q_Total->FieldByName(QStringLiteral("VALOR"))->AsFloat());
    if (destino != origem) {
        ui::MessageDlg(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\r"
                                      "Processamento Cancelado."),
                       ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    // A failing statement takes the whole conversion back at once and the window
    // stays open to try again or cancel.
    db::Database& base = frame::Data_Base();
    try {
        gravaConversao();
    } catch (...) {
        if (base.InTransaction())
            base.Rollback();
        throw;
    }
    liquidacao_->b_executa->Click();
    framework::TFilter::B_OKClick(Sender);
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick(QObject* Sender)
{
    db::Database& base = frame::Data_Base();
    if (base.InTransaction())
        base.Rollback();
    Cancelar_Operacao();
    framework::TFilter::B_CancelaClick(Sender);
}

void TF_Recebimento_Titulo_Conversao::Cancelar_Operacao()
{
    db::Query* t = liquidacao_->Q_Recebimento_Titulo;
    if (t->Active()) {
        t->CancelUpdates();
        t->Close();
    }
    // The titles the editor saved go again.
    db::Query* d = Q_Titulo_Destino;
    if (!d->Active())
        return;
    try {
        d->DisableControls();
        d->First();
        while (!d->IsEmpty())
            d->Delete();
        d->ApplyUpdates();
        d->CommitUpdates();
        d->EnableControls();
    } catch (...) {
        d->CancelUpdates();
        d->EnableControls();
        throw;
    }
    Total_Titulo();
}

} // namespace talvo::finance
