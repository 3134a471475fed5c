#include "invoicing/U_Receituarios.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace talvo::invoicing {

QStringList sqlReceituario(bool lista)
{
    QStringList sql{
        QStringLiteral("SELECT /*PRG#4492*/ ER.NUMERO_RECEITA, AA.NUMERO NUMERO_ART, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral("       'Nota Fiscal Nr. ' || N.NOTA_SAIDA NOTA_SAIDA,"),
        QStringLiteral("       PR.NOME || ' / ' || PR.ENDERECO || ' - ' || PR.CIDADE NOME_PROPRIEDADE,"),
        QStringLiteral("       CU.DESCRICAO DESCRICAO_CULTURA, PG.NOME_VULGAR DIAGNOSTICO, P.DESCRICAO NOME_COMERCIAL,"),
        QStringLiteral("       ROUND(DECODE(P.METODO_CONVERSAO, 'E', I.QUANTIDADE / P.QUANTIDADE_CAIXA,"),
        QStringLiteral("                    I.QUANTIDADE * P.QUANTIDADE_CAIXA) / R.DOSE, 6) AREA,"),
        QStringLiteral("       R.UNIDADE_MEDIDA_AREA, R.UNIDADE_MEDIDA_AREA DESCRICAO_UNIDADE_AREA,"),
        QStringLiteral("       TRIM(TO_CHAR(R.DOSE, '0.000')) || ' ' || R.CODIGO_UNIDADE_MEDIDA || '/' || R.UNIDADE_MEDIDA_AREA"),
        QStringLiteral("           DOSAGEM_APLICACAO,"),
        QStringLiteral("       R.NUMERO_APLICACAO, R.FORMULACAO, FA.DESCRICAO MODALIDADE_APLICACAO,"),
        QStringLiteral("       DECODE(P.METODO_CONVERSAO, 'E', I.QUANTIDADE / P.QUANTIDADE_CAIXA,"),
        QStringLiteral("              I.QUANTIDADE * P.QUANTIDADE_CAIXA) TOTAL_ADQUIRIR,"),
        QStringLiteral("       PB.CODIGO_UNIDADE_MEDIDA MEDIDA_ADQUIRIR, R.CONCENTRACAO, R.EPOCA_APLICACAO, R.INTERVALO_SEGURANCA,"),
        QStringLiteral("       R.MANEJO, R.RECOMENDACAO, A.NOME NOME_AGRONOMO,"),
        QStringLiteral("       A.ENDERECO || ' ' || A.BAIRRO || ' - ' || A.CIDADE || '/' || A.UF ENDERECO_AGRONOMO,"),
        QStringLiteral("       N.DATA_EMISSAO, A.CPF CPF_AGRONOMO, A.CREA CREA_AGRONOMO, A.VISTO VISTO_AGRONOMO"),
    };
    if (lista)
        sql << QStringLiteral("       , LPAD(PB.CODIGO_PRODUTO, 9) || ' - ' || PB.DESCRICAO PRODUTO,")
            << QStringLiteral("       N.SEQUENCIAL_NOTA_SAIDA, ER.ID_EMISSAO_RECEITUARIO");
    sql << QStringLiteral("  FROM TALVO_AGR.EMISSAO_RECEITUARIO ER, TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_MAT.NOTA_SAIDA N,")
        << QStringLiteral("       TALVO_FIN.CLIENTE C, TALVO_AGR.AGRONOMO_ART AA, TALVO_AGR.AGRONOMO A, TALVO_AGR.RECEITUARIO R,")
        << QStringLiteral("       TALVO_VEN.PRODUTO P, TALVO_VEN.PRODUTO PB, TALVO_AGR.PRAGA PG, TALVO_AGR.FORMA_APLICACAO FA,")
        << QStringLiteral("       TALVO_AGR.CULTURA CU, TALVO_AGR.PROPRIEDADE_RURAL PR")
        << QStringLiteral(" WHERE ER.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO")
        << QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE")
        << QStringLiteral("   AND ER.ID_AGRONOMO_ART = AA.ID_AGRONOMO_ART AND AA.ID_AGRONOMO = A.ID_AGRONOMO")
        << QStringLiteral("   AND ER.ID_RECEITUARIO = R.ID_RECEITUARIO")
        << QStringLiteral("   AND I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO")
        << QStringLiteral("   AND R.SEQUENCIAL_PRODUTO = PB.SEQUENCIAL_PRODUTO AND PB.QUANTIDADE_CAIXA = 1")
        << QStringLiteral("   AND R.ID_PRAGA = PG.ID_PRAGA (+) AND R.ID_FORMA_APLICACAO = FA.ID_FORMA_APLICACAO (+)")
        << QStringLiteral("   AND R.ID_CULTURA = CU.ID_CULTURA")
        << QStringLiteral("   AND N.ID_PROPRIEDADE_RURAL = PR.ID_PROPRIEDADE_RURAL (+)");
    if (lista)
        sql << QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)")
            << QStringLiteral(" ORDER BY N.NOTA_SAIDA, ER.NUMERO_RECEITA");
    else
        sql << QStringLiteral("   AND ER.ID_EMISSAO_RECEITUARIO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)")
            << QStringLiteral(" ORDER BY ER.NUMERO_RECEITA");
    return sql;
}

QStringList linhasBlocoReceituario(const QString& texto, int maximo)
{
    QStringList out;
    const QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (int i = 0; i < linhas.size() && i < maximo; ++i) {
        out << linhas[i].left(125);
        if (linhas[i].size() > 125)
            out << linhas[i].mid(125, 125);
    }
    return out;
}

TF_Receituarios::TF_Receituarios(TF_Nota_Faturada& notas, QWidget* parent)
    : framework::FrameworkForm(parent), notas_(notas)
{
    setObjectName(QStringLiteral("F_Receituarios"));
    SetCaption(QStringLiteral("Receituarios"));
    Q_ReceituarioB = new db::Query(this);
    Q_ReceituarioB->setObjectName(QStringLiteral("Q_ReceituarioB"));
    Q_ReceituarioB->SetDatabase(&frame::Data_Base());
    Q_ReceituarioB->SQL().setLines(sqlReceituario(true));
    DS_ReceituarioB = new dataaware::DataSource(this);
    DS_ReceituarioB->SetDataSet(Q_ReceituarioB);
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_ReceituarioB);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize | dataaware::dgRowSelect
                        | dataaware::dgAlwaysShowSelection | dataaware::dgMultiSelect);
    DBGrid1->SetColumns({
        {QStringLiteral("NUMERO_RECEITA"), QStringLiteral("Receita")},
        {QStringLiteral("NOTA_SAIDA"), QStringLiteral("Nota")},
        {QStringLiteral("PRODUTO"), QStringLiteral("Produto")},
        {QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QStringLiteral("Cliente")},
        {QStringLiteral("NOME_PROPRIEDADE"), QStringLiteral("Propriedade")},
        {QStringLiteral("DESCRICAO_CULTURA"), QStringLiteral("Cultura")},
        {QStringLiteral("DIAGNOSTICO"), QStringLiteral("Diagnóstico")},
    });
    btSelecionaTodos = new dataaware::TSpeedButton(QStringLiteral("btSelecionaTodos"), QStringLiteral("&Selecionar Todos"),
                                                   QString(), this);
    b_imprimir = new dataaware::TSpeedButton(QStringLiteral("b_imprimir"), QStringLiteral("&Imprimir"), QString(), this);
    for (auto* b : {btSelecionaTodos, b_imprimir})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
    Q_ReceituarioB->AfterOpen = [this](db::DataSet&) {
        for (const auto& [coluna, largura] : {std::pair{0, 60}, {1, 150}, {2, 220}, {3, 200}, {4, 260}, {5, 100}, {6, 120}})
            DBGrid1->setColumnWidth(coluna, largura);
    };
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btSelecionaTodos);
    botoes->addWidget(b_imprimir);
    botoes->addStretch(1);
    formLayout()->addLayout(botoes);
    formLayout()->addWidget(DBGrid1, 1);
    auto* imprimir = new QAction(QStringLiteral("Imprimir"), this);
    imprimir->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    addAction(imprimir);
    connect(imprimir, &QAction::triggered, this, [this] { ui::guarded([&] { b_imprimirClick(this); }); });
    auto* todos = new QAction(QStringLiteral("Selecionar Todos"), this);
    todos->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    addAction(todos);
    btSelecionaTodos->OnClick = [this](QObject* s) { ui::guarded([&] { btSelecionaTodosClick(s); }); };
    b_imprimir->OnClick = [this](QObject* s) { ui::guarded([&] { b_imprimirClick(s); }); };
    resize(1140, 420);
}

void TF_Receituarios::btSelecionaTodosClick(QObject*)
{
    for (Q_ReceituarioB->First(); !Q_ReceituarioB->Eof(); Q_ReceituarioB->Next())
        DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    Q_ReceituarioB->Last();
}

void TF_Receituarios::b_imprimirClick(QObject*)
{
    frame::LimpaClausulaIn(0);
    if (DBGrid1->SelectedRows().Count() == 0) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) receituario(s) !"), ui::mtInformation,
                       {ui::mbOK});
        DBGrid1->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    const db::Bookmark atual = Q_ReceituarioB->GetBookmark();
    Q_ReceituarioB->DisableControls();
    for (int i = 0; i < DBGrid1->SelectedRows().Count(); ++i) {
        Q_ReceituarioB->GotoBookmark(DBGrid1->SelectedRows().Items(i));
        frame::InsereClausulaIn(0, Q_ReceituarioB->FieldByName(QStringLiteral("ID_EMISSAO_RECEITUARIO"))->AsFloat());
    }
    Q_ReceituarioB->GotoBookmark(atual);
    Q_ReceituarioB->EnableControls();
    notas_.Imprime_Receituario();
}

} // namespace talvo::invoicing
