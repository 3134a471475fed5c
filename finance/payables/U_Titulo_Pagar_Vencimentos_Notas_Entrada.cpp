/*
 * Shows a read-only grid of the payable titles that belong to one entry invoice. The caller sets
 * pb_Sequencial_Nota_Entrada and then shows the form; FormShow reopens the query, whose BeforeOpen
 * handler binds that number and whose AfterOpen handler formats the money fields. The statement is
 * a function of its own, so the constructor only passes it on to the query.
 */
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "finance/payables/DetalheApoio.h"
#include "platform/dataaware/DataSource.h"

#include <QVBoxLayout>

namespace talvo::finance::payables {

// Joins two ways of reaching a title. The first half takes titles that carry the invoice number,
// but only when the invoice has no row in VENCIMENTOS_NOTA; the second follows those rows to their
// titles. An invoice with such rows therefore gets nothing from the first half, which is why UNION
// ALL cannot list a title once from each half.
QStringList sqlVencimentosNotaEntrada()
{
    // The DECODE has no default, so an ORIGEM outside this list comes out as null and its cell is
    // blank.
    const QString origem = QStringLiteral(
        "DECODE(TP.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contatos', 'A', 'Adiantamentos', 'D', 'Outras Despesas', "
        "'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversão', 'L', 'Folha de Pagamento') ORIGEM");
    // Both halves share this text because UNION ALL needs the same columns in the same order. The
    // aliases matter too: the grid and the display formats look the values up by these names.
    const QString colunas = QStringLiteral(
        "%1, TP.SEQUENCIAL_TITULO_PAGAR, ET.CODIGO_ESPECIE, ET.DESCRICAO, TP.NUMERO_TITULO, TP.DATA_EMISSAO, "
        "TP.DATA_VENCIMENTO, TP.VALOR, TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(TP.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO, "
        "TALVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(TP.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO")
                                .arg(origem);
    return {QStringLiteral("SELECT /* PRG #7927 */ * FROM ("),
            QStringLiteral("SELECT ") + colunas,
            QStringLiteral("  FROM TALVO_FIN.TITULO_PAGAR TP, TALVO_FIN.ESPECIE_TITULO ET"),
            QStringLiteral(" WHERE TP.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
            QStringLiteral("   AND ET.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO"),
            QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TALVO_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = "
                           "TP.SEQUENCIAL_NOTA_ENTRADA)"),
            QStringLiteral("UNION ALL"),
            QStringLiteral("SELECT ") + colunas,
            QStringLiteral("  FROM TALVO_MAT.VENCIMENTOS_NOTA VN, TALVO_FIN.TITULO_PAGAR TP, TALVO_FIN.ESPECIE_TITULO ET"),
            QStringLiteral(" WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
            QStringLiteral("   AND TP.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR"),
            QStringLiteral("   AND ET.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO"),
            QStringLiteral(") ORDER BY DATA_EMISSAO, DATA_VENCIMENTO")};
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent)
    : framework::TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    SetCaption(QStringLiteral("Vencimentos da Nota de Entrada"));
    Q_VencimentosNotaEntrada = apoio::novaConsulta(this, "Q_VencimentosNotaEntrada", sqlVencimentosNotaEntrada());
    // Bound on every open rather than once here, since the caller sets the invoice number after
    // construction.
    Q_VencimentosNotaEntrada->BeforeOpen = [this](db::DataSet&) {
        Q_VencimentosNotaEntrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsInteger(pb_Sequencial_Nota_Entrada);
    };
    Q_VencimentosNotaEntrada->AfterOpen = [this](db::DataSet&) {
        for (const char* nome : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            Q_VencimentosNotaEntrada->FieldByName(QString::fromLatin1(nome))->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    auto* ds = new dataaware::DataSource(this);
    ds->SetDataSet(Q_VencimentosNotaEntrada);
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(ds);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetColumns({{QStringLiteral("ORIGEM"), QStringLiteral("Origem"), Qt::AlignCenter},
                         {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("Chave"), Qt::AlignCenter},
                         {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), Qt::AlignCenter},
                         {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número Título"), Qt::AlignCenter},
                         {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), Qt::AlignCenter},
                         {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), Qt::AlignCenter},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor"), Qt::AlignCenter},
                         {QStringLiteral("VALOR_ABERTO"), QStringLiteral("Aberto"), Qt::AlignCenter},
                         {QStringLiteral("VALOR_LIQUIDADO"), QStringLiteral("Liquidado"), Qt::AlignCenter}});
    int coluna = 0;
    // One width for each of the nine columns above, in the same order. They total 770 pixels,
    // which leaves 50 of the form's 820 for margins, indicator and scroll bar.
    for (int largura : {106, 78, 41, 104, 78, 78, 95, 95, 95})
        DBGrid1->setColumnWidth(coluna++, largura);
    formLayout()->addWidget(DBGrid1, 1);
    resize(820, 300);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Closing first makes the statement run again, so a form shown a second time for another
    // invoice does not keep the old rows.
    Q_VencimentosNotaEntrada->Close();
    Q_VencimentosNotaEntrada->Open();
}

} // namespace talvo::finance::payables
