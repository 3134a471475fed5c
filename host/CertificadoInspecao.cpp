/*
 * Prints certificates and transit guides through plug-in entry points, with a window standing in
 * as the form they read from. callCertificateWindowPrint picks the window for chosen orders or the
 * stand-alone one, hands over the typed values and calls imprime. There the queries are opened,
 * the page is sized, and the plug-in runs between the printer's Abrir and Fechar. Controls,
 * queries and printers are looked up by name, so those names are a contract with the layouts. The
 * chosen orders reach the SQL as rows of key 0 in TALVO.CLAUSULA_IN, which must be written before
 * the queries open.
 */
#include "host/CertificadoInspecao.h"

#include "host/BusinessWindows.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/plugin/ExportTable.h"
#include "platform/plugin/PluginLibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimeEdit>

namespace talvo::host {

namespace {

// Gives one row per invoice item, with the heading data repeated on each row. The aliases are the
// names the rows are read by; preparaGuia uses QUANTIDADE, PESO, CONSIGNATARIO, DESTINO and
// COMESTIVEL. NOTAS shows the two ends of a range: invoices 10, 11 and 15 print as "10 a 15". The
// outer join keeps items of an order without a ROMANEIO row, with seal number and time null.
// digita searches these lines for exact text, so an edit to the plate, seal or transport columns
// must be repeated there.
const QStringList kItens{
    QStringLiteral("SELECT N.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO,"),
    QStringLiteral("       NVL(PR.DESCRICAO_CERTIFICADO, PR.DESCRICAO) DESCRICAO, PR.ESPECIE_VOLUME NATUREZA_VOLUME,"),
    QStringLiteral("       I.PESO, I.QUANTIDADE, I.QUANTIDADE NUMERO_VOLUMES, PR.EMBALAGEM,"),
    // The orders disagree: the header reads DIVERSOS.
    QStringLiteral("       CASE WHEN (SELECT COUNT(DISTINCT N2.CODIGO_CLIENTE) FROM TALVO_MAT.NOTA_SAIDA N2"),
    QStringLiteral("                   WHERE N2.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)) > 1"),
    QStringLiteral("            THEN 'DIVERSOS' ELSE C.RAZAO_SOCIAL END CONSIGNATARIO,"),
    QStringLiteral("       CASE WHEN (SELECT COUNT(DISTINCT C2.CIDADE || C2.UF) FROM TALVO_MAT.NOTA_SAIDA N2, TALVO_FIN.CLIENTE C2"),
    QStringLiteral("                   WHERE C2.CODIGO_CLIENTE = N2.CODIGO_CLIENTE"),
    QStringLiteral("                     AND N2.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)) > 1"),
    QStringLiteral("            THEN 'DIVERSOS' ELSE C.CIDADE || ' - ' || C.UF END DESTINO,"),
    // One invoice number, or the first and the last.
    QStringLiteral("       (SELECT CASE WHEN MIN(N3.NOTA_SAIDA) = MAX(N3.NOTA_SAIDA) THEN TO_CHAR(MIN(N3.NOTA_SAIDA))"),
    QStringLiteral("                    ELSE TO_CHAR(MIN(N3.NOTA_SAIDA)) || ' a ' || TO_CHAR(MAX(N3.NOTA_SAIDA)) END"),
    QStringLiteral("          FROM TALVO_MAT.NOTA_SAIDA N3"),
    QStringLiteral("         WHERE N3.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)) NOTAS,"),
    QStringLiteral("       E.RAZAO_SOCIAL REMETENTE, E.RAZAO_SOCIAL EMBARCADOR, E.CIDADE || ' - ' || E.UF PONTO_EMBARQUE,"),
    QStringLiteral("       N.MARCA, E.ESTABELECIMENTO_ORIGEM, TO_CHAR(E.SIF) SIF, TO_CHAR(E.SIF) SIF_EMPRESA,"),
    QStringLiteral("       N.PLACA_VEICULO PLACAS, N.PLACA_VEICULO PLACA_VEICULO, R.NUMERO_LACRE NUMERO_LACRE,"),
    QStringLiteral("       'RODOVIARIO' MEIO_TRANSPORTE,"),
    QStringLiteral("       E.CIDADE, N.CODIGO_EMPRESA, E.FANTASIA NOME_FANTASIA, N.DATA_EMISSAO,"),
    QStringLiteral("       N.OBSERVACOES_CORPO OBSERVACAO_CERTIFICADO, N.DATA_EMISSAO PRODUCAO_VALIDADE_PRODUTO,"),
    QStringLiteral("       TO_CHAR(R.DATA_SAIDA, 'HH24:MI') HORA_LACRE, NVL(PR.COMESTIVEL, 0) COMESTIVEL"),
    QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO PR,"),
    QStringLiteral("       TALVO_FIN.CLIENTE C, TALVO_FIS.EMPRESA E, TALVO_VEN.PEDIDO P, TALVO_VEN.ROMANEIO R"),
    QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
    QStringLiteral("   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"),
    QStringLiteral("   AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"),
    QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO (+) = P.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("   AND N.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)"),
    QStringLiteral(" ORDER BY N.SEQUENCIAL_PEDIDO, I.ID_ITEM_SAIDA_PRODUTO"),
};

// Returns the query closed. The statements that read CLAUSULA_IN depend on rows that imprime
// writes later, so opening is left to it.
db::Query* consulta(QObject* dono, const QStringList& sql)
{
    auto* q = new db::Query(dono);
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(sql);
    return q;
}

} // namespace

// The controls are built with fixed object names because field and setField find them by those
// names; the labels beside them can change freely. The company code is an int, so putting it into
// the SQL text with arg can add nothing but a number.
TF_CertificadoInspecao::TF_CertificadoInspecao(int codigoEmpresa, QWidget* parent)
    : QWidget(parent), RDprint1(new textprint::TRDprint(this)), RDprint2(new textprint::TRDprint(this)),
      empresa_(codigoEmpresa)
{
    setObjectName(QStringLiteral("F_CertificadoInspecao"));
    setWindowTitle(QStringLiteral("Certificado de Inspeção"));
    RDprint1->setObjectName(QStringLiteral("RDprint1"));
    RDprint2->setObjectName(QStringLiteral("RDprint2"));
    auto* form = new QFormLayout(this);
    // Labels go through fromUtf8 because they carry accents, while the object names are plain
    // ASCII. The edit gets the window as its parent, which deletes it.
    const auto edit = [&](const char* nome, const char* rotulo, const QString& texto = {}) {
        auto* e = new QLineEdit(texto, this);
        e->setObjectName(QString::fromLatin1(nome));
        form->addRow(QString::fromUtf8(rotulo), e);
    };
    // The layouts see this choice as an index: 0 is the transit guide, 1 the sanitary certificate
    // and 2 the additional one. preparaGuia sets 0 by number, so the order of the items matters.
    auto* tipo = new QComboBox(this);
    tipo->setObjectName(QStringLiteral("VuvoduRadioGroup1"));
    tipo->addItems({QStringLiteral("Guia de Trânsito"), QStringLiteral("Certificado Sanitário"),
                    QStringLiteral("Certificado Adicional")});
    tipo->setCurrentIndex(1);
    form->addRow(QStringLiteral("Documento"), tipo);
    edit("edSerie", "Série", QStringLiteral("A"));
    edit("edGrau1", "Graus", QStringLiteral("0"));
    edit("edGrau2", "Unidade", QStringLiteral("GRAUS"));
    // A QSpinBox runs from 0 to 99 unless told otherwise, so a larger number of copies given
    // through setField is cut to 99.
    auto* vias = new QSpinBox(this);
    vias->setObjectName(QStringLiteral("edVias"));
    vias->setValue(3);
    form->addRow(QStringLiteral("Vias"), vias);
    edit("edit_notas", "Notas");
    edit("edit_consignatario", "Consignatário");
    edit("edit_destino", "Destino");
    edit("edit_embarcador", "Embarcador");
    edit("edit_remetente", "Remetente");
    edit("EdtSIF", "SIF");
    auto* emissao = new QDateEdit(this);
    emissao->setObjectName(QStringLiteral("edit_data_emissao"));
    // The minimum date stands for "no date". The control shows the special text at its minimum,
    // and field turns that date into a null one. The text is a single space because Qt takes an
    // empty one as no special text at all.
    emissao->setMinimumDate(QDate(1899, 12, 30));
    emissao->setSpecialValueText(QStringLiteral(" "));
    emissao->setDate(emissao->minimumDate()); // no date typed
    form->addRow(QStringLiteral("Emissão"), emissao);
    auto* lacre = new QTimeEdit(this);
    lacre->setObjectName(QStringLiteral("VuvoduDateTimeEdit3"));
    lacre->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    form->addRow(QStringLiteral("Hora de lacração"), lacre);
    auto* validade = new QCheckBox(QStringLiteral("Imprime Data de Validade"), this);
    validade->setObjectName(QStringLiteral("CheckBox1"));
    form->addRow(validade);
    auto* transf = new QCheckBox(QStringLiteral("Com Desdobramento de Transferência"), this);
    transf->setObjectName(QStringLiteral("CheckBox2"));
    form->addRow(transf);
    edit("edtPontoEmbarque", "Ponto de embarque");
    edit("edtMarca", "Marca");
    edit("edtEstabelecimentoOrigem", "Estabelecimento de origem");
    edit("edtRemetente", "Remetente (transferência)");
    edit("edtEmbarcador", "Embarcador (transferência)");
    edit("edObsGeral", "Observação geral");
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    form->addRow(QStringLiteral("Observações Corpo"), memo);

    // The keys are the names query() answers to. imprime closes and reopens the whole map on each
    // print, so a query added here must be able to open with nothing more than the key 0 rows and
    // the parameters digita has bound.
    consultas_[QStringLiteral("Q_ItensCertificado")] = consulta(this, kItens);
    consultas_[QStringLiteral("Q_Empresa")] = consulta(
        this, {QStringLiteral("SELECT E.CIDADE || ' - ' || E.UF CIDADE, E.RAZAO_SOCIAL NOME_EMPRESA FROM TALVO_FIS.EMPRESA E"),
               QStringLiteral(" WHERE E.CODIGO_EMPRESA = %1").arg(codigoEmpresa)});
    // The grid DBGrid2 lists the company's invoiced orders; the chosen ones are its
    // selected rows.
    consultas_[QStringLiteral("Q_Pedidos")] = consulta(
        this, {QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, MAX(N.OBSERVACOES_CORPO) OBSERVACAO_CERTIFICADO"),
               QStringLiteral("  FROM TALVO_VEN.PEDIDO P, TALVO_MAT.NOTA_SAIDA N"),
               QStringLiteral(" WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
               QStringLiteral("   AND N.CODIGO_EMPRESA = %1").arg(codigoEmpresa),
               QStringLiteral(" GROUP BY P.SEQUENCIAL_PEDIDO ORDER BY P.SEQUENCIAL_PEDIDO")});
    // Lists the distinct SIF codes of the lots behind the chosen orders' items. Two lots with the
    // same code give one row.
    consultas_[QStringLiteral("Q_SIF")] = consulta(
        this, {QStringLiteral("SELECT DISTINCT LE.CODIGO_SIF SIF"),
               QStringLiteral("  FROM TALVO_VEN.ITEM_PEDIDO IP, TALVO_VEN.ITEM_PEDIDO_LOTE IPL, TALVO_PCP.LOTE_ENTRADA LE"),
               QStringLiteral(" WHERE IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"),
               QStringLiteral("   AND LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE"),
               QStringLiteral("   AND IP.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)"),
               QStringLiteral(" ORDER BY 1")});
    // NVL turns an unset parameter into 0, so a reader of these two columns needs no null case. A
    // company without a row in PARAMETROS still gives an empty result.
    consultas_[QStringLiteral("Q_Verifica_Imprime_Dados")] = consulta(
        this, {QStringLiteral("SELECT NVL(IMPRIME_DADOS_CERTIFICADO, 0) IMPRIME_DADOS_CERTIFICADO, NVL(SOMA_FRETE_NOTA, 0) SOMA_FRETE_NOTA"),
               QStringLiteral("  FROM TALVO_VEN.PARAMETROS"),
               QStringLiteral(" WHERE CODIGO_EMPRESA = %1").arg(codigoEmpresa)});
    // Fills the run values now, so that field can answer for them before the first print. No order
    // is chosen yet, so QuantidadeSelecao starts at 0.
    limpaValoresDaExecucao();
}

// Just keeps the list, in the order given, and replaces an earlier one. The database learns of it
// in imprime, which refuses to print while the list is empty, so this has to be called first.
void TF_CertificadoInspecao::selecionaPedidos(const QList<int>& pedidos)
{
    pedidos_ = pedidos;
}

void TF_CertificadoInspecao::digita(const CertificateTyping& digitado)
{
    // A typed value is bound as a parameter in place of the column's own expression,
    // never written into the statement.
    QStringList sql = kItens;
    // One column a typed value can take over: its text in kItens, the parameter with the same
    // alias that replaces it, and the value. An empty optional leaves the query's own column in
    // place.
    struct Coluna {
        const char *expressao, *parametro;
        std::optional<QString> valor;
    };
    // Keeps an empty optional empty, so that "not typed" does not turn into a typed blank, which
    // would replace the column.
    const auto maiusculo = [](const std::optional<QString>& v) { return v ? std::optional<QString>(v->toUpper()) : v; };
    // The alias is part of the searched text, and it is what tells the two plate columns apart. A
    // typed seal turns "R.NUMERO_LACRE NUMERO_LACRE" into ":NUMERO_LACRE NUMERO_LACRE", and the
    // column keeps the name the layouts read. The plate is bound twice, once under each of its
    // parameter names.
    const Coluna colunas[] = {
        {"N.PLACA_VEICULO PLACAS", ":PLACAS PLACAS", maiusculo(digitado.plate)},
        {"N.PLACA_VEICULO PLACA_VEICULO", ":PLACA_VEICULO PLACA_VEICULO", maiusculo(digitado.plate)},
        {"R.NUMERO_LACRE NUMERO_LACRE", ":NUMERO_LACRE NUMERO_LACRE", digitado.seal},
        {"'RODOVIARIO' MEIO_TRANSPORTE", ":MEIO_TRANSPORTE MEIO_TRANSPORTE", maiusculo(digitado.transport)},
    };
    for (const Coluna& c : colunas)
        if (c.valor)
            sql.replaceInStrings(QLatin1String(c.expressao), QLatin1String(c.parametro));
    // The new text starts from kItens and not from the query's current SQL, so a second call drops
    // replacements made by the first. The query is closed before its text changes, and the
    // parameters are bound after the text that names them is in place.
    db::Query* itens = query(QStringLiteral("Q_ItensCertificado"));
    itens->Close();
    itens->SQL().setLines(sql);
    // The parameter's name is cut out of the replacement text: +1 skips the colon and section
    // stops at the first space, so ":PLACAS PLACAS" gives PLACAS.
    for (const Coluna& c : colunas)
        if (c.valor)
            itens->ParamByName(QString::fromLatin1(c.parametro + 1).section(u' ', 0, 0))->SetAsString(*c.valor);
    // The seal time goes to the control alone. The query's HORA_LACRE column still comes from the
    // ROMANEIO row's DATA_SAIDA.
    if (digitado.sealTime)
        setField(QStringLiteral("VuvoduDateTimeEdit3"), *digitado.sealTime);
    if (digitado.observation)
        setField(QStringLiteral("Memo1"), *digitado.observation);
}

// Replaces the whole map, so a value a layout stored under a name of its own is gone at the next
// print. The types matter as well as the zeros: a total starts as 0.0 so that it is held as a
// double.
void TF_CertificadoInspecao::limpaValoresDaExecucao()
{
    // The list is built before the assignment, so NumeroCertificado is read from the old map and
    // carries over; a new window starts it at 1. The other values go back to their start, and
    // QuantidadeSelecao follows the current selection.
    valores_ = {
        {QStringLiteral("ColunaBase"), 0},
        {QStringLiteral("DiversosConsignatarios"), false},
        {QStringLiteral("DiversosVerificado"), false},
        {QStringLiteral("ConsignatarioAnterior"), QString()},
        {QStringLiteral("DestinoAnterior"), QString()},
        {QStringLiteral("ConsignatarioAtual"), QString()},
        {QStringLiteral("DestinoAtual"), QString()},
        {QStringLiteral("ConsignatarioInicial"), QString()},
        {QStringLiteral("DestinoInicial"), QString()},
        {QStringLiteral("TotalQuantidade"), 0.0},
        {QStringLiteral("TotalPeso"), 0.0},
        {QStringLiteral("TotalQuantidadePagina"), 0.0},
        {QStringLiteral("TotalPesoPagina"), 0.0},
        {QStringLiteral("NumeroCertificado"), valores_.value(QStringLiteral("NumeroCertificado"), 1)},
        {QStringLiteral("QuantidadeSelecao"), int(pedidos_.size())},
    };
}

// A control wins over a run value of the same name. When no control matches, findChild gives null,
// the casts fail one after the other and the lookup ends in valores_, which answers an unknown
// name with an invalid QVariant.
QVariant TF_CertificadoInspecao::field(const QString& nome) const
{
    QWidget* w = findChild<QWidget*>(nome);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->isChecked();
    if (auto* s = qobject_cast<QSpinBox*>(w))
        return s->value();
    if (auto* t = qobject_cast<QTimeEdit*>(w))
        return t->time();
    // The placeholder date leaves here as a null QDate, so a caller tests isNull or isValid and
    // does not need to know the minimum.
    if (auto* d = qobject_cast<QDateEdit*>(w))
        return d->date() == d->minimumDate() ? QVariant(QDate()) : QVariant(d->date());
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText();
    if (auto* r = qobject_cast<QComboBox*>(w))
        return r->currentIndex();
    return valores_.value(nome);
}

// The counterpart of field, with the same lookup by name. A name without a control becomes a run
// value, new or overwritten, so the result is true even for a misspelt name. An invalid date puts
// the date edit back on its blank minimum.
bool TF_CertificadoInspecao::setField(const QString& nome, const QVariant& valor)
{
    QWidget* w = findChild<QWidget*>(nome);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(valor.toString());
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(valor.toBool());
    else if (auto* s = qobject_cast<QSpinBox*>(w))
        s->setValue(valor.toInt());
    else if (auto* t = qobject_cast<QTimeEdit*>(w))
        t->setTime(valor.toTime());
    else if (auto* d = qobject_cast<QDateEdit*>(w))
        d->setDate(valor.toDate().isValid() ? valor.toDate() : d->minimumDate());
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(valor.toString());
    else if (auto* r = qobject_cast<QComboBox*>(w))
        r->setCurrentIndex(valor.toInt());
    else
        valores_[nome] = valor;
    return true;
}

// Looks up with find so that an unknown name gives nullptr and adds nothing to the map.
db::Query* TF_CertificadoInspecao::query(const QString& nome) const
{
    auto it = consultas_.find(nome);
    return it == consultas_.end() ? nullptr : it->second;
}

textprint::TRDprint* TF_CertificadoInspecao::printer(const QString& nome) const
{
    if (nome == QLatin1String("RDprint1"))
        return RDprint1;
    if (nome == QLatin1String("RDprint2"))
        return RDprint2;
    return nullptr;
}

// There is no grid widget in this window: the list from selecionaPedidos plays the part of
// DBGrid2's selected rows, and another grid name has none.
int TF_CertificadoInspecao::selectedRows(const QString& grade) const
{
    return grade == QLatin1String("DBGrid2") ? int(pedidos_.size()) : 0;
}

// Makes the chosen order at indice, counted from 0, the current row of Q_Pedidos. With three
// orders the valid values are 0 to 2; another index or grid returns false and leaves the cursor
// where it was.
bool TF_CertificadoInspecao::gotoSelectedRow(const QString& grade, int indice)
{
    if (grade != QLatin1String("DBGrid2") || indice < 0 || indice >= pedidos_.size())
        return false;
    db::Query* pedidos = query(QStringLiteral("Q_Pedidos"));
    if (!pedidos->Active())
        pedidos->Open();
    return pedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedidos_[indice], {});
}

TF_CertificadoInspecaoAvulsa::TF_CertificadoInspecaoAvulsa(QWidget* parent)
    : QWidget(parent), RDprint1(new textprint::TRDprint(this)), Q_Certificado_Avulsa(new db::Query(this))
{
    setObjectName(QStringLiteral("F_CertificadoInspecaoAvulsa"));
    setWindowTitle(QStringLiteral("Certificado Inspeção Avulsa"));
    RDprint1->setObjectName(QStringLiteral("RDprint1"));
    // The typed items live in the window's own table (key 4 of the key table's rows is
    // not theirs): a query over the database's dual rows the user fills.
    Q_Certificado_Avulsa->SetDatabase(&frame::Data_Base());
    // The condition 1 = 0 makes the result empty and leaves just the columns: two texts with a
    // declared width and two numbers.
    Q_Certificado_Avulsa->SQL().setLines({QStringLiteral(
        "SELECT CAST(NULL AS VARCHAR2(100)) DESCRICAO, 0 PESO, 0 VOLUME, CAST(NULL AS VARCHAR2(30)) NATUREZA FROM TALVO.DUAL WHERE 1 = 0")});
    // The company whose city closes the stand-alone guide: the session's.
    Q_Empresa = new db::Query(this);
    Q_Empresa->SetDatabase(&frame::Data_Base());
    Q_Empresa->SQL().setLines({QStringLiteral("SELECT E.CIDADE || ' - ' || E.UF DESCRICAO_CIDADE FROM TALVO_FIS.EMPRESA E"),
                               QStringLiteral(" WHERE E.CODIGO_EMPRESA = (SELECT MIN(CODIGO_EMPRESA) FROM TALVO_FIS.EMPRESA)")});
    auto* form = new QFormLayout(this);
    // The EditN names do not follow the order on the screen, so the label is what tells which
    // value each one holds. The values are free text, including the time and the "03" copies, so
    // field hands them out as strings.
    const auto edit = [&](const char* nome, const char* rotulo, const QString& texto = {}) {
        auto* e = new QLineEdit(texto, this);
        e->setObjectName(QString::fromLatin1(nome));
        form->addRow(QString::fromUtf8(rotulo), e);
    };
    edit("Edit8", "Nota Fiscal Nº");
    edit("Edit9", "Série", QStringLiteral("1"));
    edit("Edit10", "Graus", QStringLiteral("0"));
    edit("Edit11", "Unidade", QStringLiteral("GRAUS"));
    edit("Edit12", "Ponto de Embarque:");
    edit("Edit13", "Remetente:");
    edit("Edit2", "Consignatário:");
    edit("Edit15", "Embarcador:");
    edit("Edit14", "Estabelecimento de Origem:");
    edit("Edit3", "Meio de Transporte:", QStringLiteral("PLACA: "));
    edit("Edit4", "Destino:");
    edit("Edit5", "Hora de Lacração do veículo:", QStringLiteral("00:00:00"));
    edit("Edit6", "Nº dop Lacre:");
    edit("Edit7", "Quantidade de via(s):", QStringLiteral("03"));
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    form->addRow(QStringLiteral("Observação"), memo);
}

// Transport "rodoviario" with plate "abc1234" gives "RODOVIARIO PLACA: ABC1234"; the plate alone
// gives "PLACA: ABC1234". With neither typed, the edit keeps its preset text.
void TF_CertificadoInspecaoAvulsa::digita(const CertificateTyping& digitado)
{
    // The transport edit holds the means and the plate behind its "PLACA: ".
    if (digitado.transport || digitado.plate)
        setField(QStringLiteral("Edit3"), (digitado.transport ? digitado.transport->toUpper() + u' ' : QString())
                                             + QStringLiteral("PLACA: ") + digitado.plate.value_or(QString()).toUpper());
    if (digitado.sealTime)
        setField(QStringLiteral("Edit5"), digitado.sealTime->toString(QStringLiteral("HH:mm:ss")));
    if (digitado.seal)
        setField(QStringLiteral("Edit6"), *digitado.seal);
    if (digitado.observation)
        setField(QStringLiteral("Memo1"), *digitado.observation);
}

QVariant TF_CertificadoInspecaoAvulsa::field(const QString& nome) const
{
    QWidget* w = findChild<QWidget*>(nome);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText();
    return {};
}

// This window has no run values to fall back on, so a name without a matching control returns
// false and nothing is stored.
bool TF_CertificadoInspecaoAvulsa::setField(const QString& nome, const QVariant& valor)
{
    QWidget* w = findChild<QWidget*>(nome);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(valor.toString());
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(valor.toString());
    else
        return false;
    return true;
}

db::Query* TF_CertificadoInspecaoAvulsa::query(const QString& nome) const
{
    if (nome == QLatin1String("Q_Empresa"))
        return Q_Empresa;
    return nome == QLatin1String("Q_Certificado_Avulsa") ? Q_Certificado_Avulsa : nullptr;
}

textprint::TRDprint* TF_CertificadoInspecaoAvulsa::printer(const QString& nome) const
{
    return nome == QLatin1String("RDprint1") ? RDprint1 : nullptr;
}

// Returns an empty string when the print ran and a message when the entry point is refused. No
// CLAUSULA_IN rows are needed, because neither query of this window reads that table.
QString TF_CertificadoInspecaoAvulsa::imprime(plugin::PluginLibrary& biblioteca, const std::string& entrada)
{
    if (plugin::kindOfExport(entrada) != plugin::ExportKind::PrintA)
        return QStringLiteral("%1 não é um ponto de entrada de impressão.").arg(QString::fromStdString(entrada));
    if (!Q_Certificado_Avulsa->Active())
        Q_Certificado_Avulsa->Open();
    if (!Q_Empresa->Active())
        Q_Empresa->Open();
    // The certificate form's page, as on the certificate window.
    RDprint1->TamanhoQteLinhas = 66;
    RDprint1->TamanhoQteColunas = 160;
    RDprint1->Abrir();
    // printA takes the address of a form pointer. The address of this cannot be taken in C++, so
    // the pointer is first put in a variable.
    plugin::PrintForm* variavel = this;
    biblioteca.printA(entrada, &variavel);
    RDprint1->Fechar();
    return {};
}

// Names the printer component a layout writes to. imprime sizes and opens just that one, so a
// layout that writes to RDprint2 has to be listed here with its exact spelling; the rest get
// RDprint1.
QString componenteDaImpressao(const std::string& entrada)
{
    static const char* const segundo[] = {
        "ex_impressao_certificado_sanitario_vorlena", "ex_impressao_certificado_sanitario_vorlenanorte",
        "ex_impressao_certificado_sanitario_ostrova", "ex_impressao_certificado_sanitario_tremora_vevovo",
        "ex_impressao_guia_transito_ostrovabeef",
        "ex_impressao_guia_transito_vorlenanorte", "ex_impressao_guia_transito_zoltara",
        "ex_impressao_guia_transito_bruvena", "ex_impressao_guia_transito_tremora",
        "ex_impressao_guia_transito_tremora_vevovo", "ex_impressao_guia_transito_vorlena",
    };
    for (const char* n : segundo)
        if (entrada == n)
            return QStringLiteral("RDprint2");
    return QStringLiteral("RDprint1");
}

namespace {

struct Geometria {
    int linhas, colunas;
};

// The guide forms' pages: the plant's set-up, widened where a cell runs past it; the
// plants with no set-up of their own get 44 x 136.
Geometria geometriaDaGuia(const std::string& entrada, bool comestivel)
{
    // Keys are compared with their case, so they must be spelt as the entry point is exported. A
    // guide that is not listed gets the same 44 x 136 as the rows that state it.
    static const std::map<std::string, Geometria> guias{
        {"ex_impressao_guia_transito_ormelo", {44, 136}},
        {"ex_ImpressaoGuiaTransitoRudessa", {44, 136}},
        {"ex_impressao_guia_transito_rudessa_peravel", {48, 136}},
        {"ex_impressao_guia_transito_lavrin", {44, 144}},
        {"ex_ImpressaoGuiaTransitoQuelmar", {48, 136}},
        {"ex_impressao_guia_transito_orvinha", {64, 160}},
        {"ex_impressao_guia_transito_lunardo", {44, 136}},
        {"ex_impressao_guia_transito_monteiva", {57, 155}},
        {"ex_impressao_guia_transito_monteiva_praxedo", {57, 155}},
        {"ex_ImpressaoGuiaTransitoMonteivaLavrin", {57, 155}},
    };
    // This plant has two page sizes, chosen by the product: 63 x 140 when the first item is edible
    // and 44 x 136 when it is not, so a fixed row in the table would not do.
    if (entrada == "ex_impressao_guia_transito_pendrix")
        return comestivel ? Geometria{63, 140} : Geometria{44, 136};
    auto it = guias.find(entrada);
    return it == guias.end() ? Geometria{44, 136} : it->second;
}

} // namespace

// Lower-casing lets one test per naming style cover the different spellings:
// ex_ImpressaoGuiaTransitoRudessa passes the second and ex_impressao_guia_transito_lavrin the
// first.
bool eGuiaDeTransito(const std::string& entrada)
{
    const QString n = QString::fromStdString(entrada).toLower();
    return n.startsWith(QLatin1String("ex_impressao_guia_transito")) || n.startsWith(QLatin1String("ex_impressaoguiatransito"));
}

// Needs Q_ItensCertificado open. It runs after limpaValoresDaExecucao, which would wipe the totals
// set here, and before Abrir, because it changes the page size.
void TF_CertificadoInspecao::preparaGuia(const std::string& entrada, textprint::TRDprint& rd)
{
    // A guide is the transit-guide document; the data blocks print the first row's
    // consignee and the guide's totals unless the layout sums its pages itself.
    setField(QStringLiteral("VuvoduRadioGroup1"), 0);
    db::Query& q = *query(QStringLiteral("Q_ItensCertificado"));
    double quantidade = 0, peso = 0;
    bool comestivel = false;
    // Adds up the items of the whole selection: quantities 10 and 5 with weights 200.5 and 99.5
    // give 15 and 300. The loop leaves the cursor at the end, hence the second First, which puts
    // it back for the reads below.
    for (q.First(); !q.Eof(); q.Next()) {
        quantidade += q.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        peso += q.FieldByName(QStringLiteral("PESO"))->AsFloat();
    }
    q.First();
    // Without items the names stay blank, the totals are 0 and the product counts as not edible.
    // Otherwise the first row alone decides the page size, whatever the later rows hold.
    if (!q.IsEmpty()) {
        valores_[QStringLiteral("ConsignatarioAnterior")] = q.FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString();
        valores_[QStringLiteral("DestinoAnterior")] = q.FieldByName(QStringLiteral("DESTINO"))->AsString();
        comestivel = q.FieldByName(QStringLiteral("COMESTIVEL"))->AsInteger() == 1;
    }
    valores_[QStringLiteral("TotalQuantidadePagina")] = quantidade;
    valores_[QStringLiteral("TotalPesoPagina")] = peso;
    valores_[QStringLiteral("layout_comestivel")] = comestivel ? 1 : 0;
    const Geometria g = geometriaDaGuia(entrada, comestivel);
    rd.TamanhoQteLinhas = g.linhas;
    rd.TamanhoQteColunas = g.colunas;
}

QString TF_CertificadoInspecao::imprime(plugin::PluginLibrary& biblioteca, const std::string& entrada)
{
    if (plugin::kindOfExport(entrada) != plugin::ExportKind::PrintA)
        return QStringLiteral("%1 não é um ponto de entrada de impressão.").arg(QString::fromStdString(entrada));
    if (pedidos_.isEmpty())
        return QStringLiteral("Nenhum pedido selecionado.");
    // Key 0 is emptied first so that the orders of an earlier print do not mix with these. The
    // rows must be in place before the loop below opens the queries that select by them.
    frame::LimpaClausulaIn(0);
    for (int p : pedidos_)
        frame::InsereClausulaIn(0, p);
    limpaValoresDaExecucao();
    // A query still open from an earlier print would go on showing that print's orders, so each
    // one is closed before it is opened again.
    for (auto& [nome, q] : consultas_) {
        q->Close();
        q->Open();
    }
    // The grid's current row is the first chosen order.
    gotoSelectedRow(QStringLiteral("DBGrid2"), 0);
    // The dereference holds because componenteDaImpressao returns one of the two names printer()
    // knows.
    textprint::TRDprint& rd = *printer(componenteDaImpressao(entrada));
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = 160;
    // A guide overrides the 66 x 160 page set just above. This has to happen between opening the
    // queries, whose rows it adds up, and Abrir.
    if (eGuiaDeTransito(entrada))
        preparaGuia(entrada, rd);
    rd.Abrir();
    plugin::PrintForm* variavel = this;
    biblioteca.printA(entrada, &variavel);
    rd.Fechar();
    return {};
}

// Returns an empty string after a print and a message otherwise. A new window is built per call,
// so typed values and the certificate number do not carry over from one call to the next.
QString callCertificateWindowPrint(plugin::PluginLibrary& library, const std::string& entry, const QList<int>& notas,
                                   const CertificateTyping& typing)
{
    // The stand-alone certificate prints what is typed in its own window, not an order's.
    if (entry == "ex_impressao_certificado_sanitario_avulso_ostrova" || entry == "ex_impressao_guia_transito_avulso_ostrova") {
        // These two entry points leave notas unused, since their data is what was typed.
        TF_CertificadoInspecaoAvulsa janela;
        janela.digita(typing);
        return janela.imprime(library, entry);
    }
    QList<int> pedidos;
    int empresa = 0;
    // Turns the invoices into their orders. The first one that is not found or has no order ends
    // the call with a message, before the window exists and before anything is printed.
    for (int nota : notas) {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("SELECT SEQUENCIAL_PEDIDO, CODIGO_EMPRESA FROM TALVO_MAT.NOTA_SAIDA"),
                          QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA")});
        q.ParamByName(QStringLiteral("NOTA"))->SetAsInteger(nota);
        q.Open();
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->IsNull())
            return QStringLiteral("A nota %1 não é de um pedido.").arg(nota);
        pedidos << q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger();
        empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger();
    }
    // With an empty notas the company is 0 and the order list is empty, and imprime answers
    // "Nenhum pedido selecionado." The orders and typed values must be handed over before imprime,
    // which opens the queries they shape. The window is a local object and goes away with its
    // controls on return.
    TF_CertificadoInspecao janela(empresa);
    janela.selecionaPedidos(pedidos);
    janela.digita(typing);
    return janela.imprime(library, entry);
}

} // namespace talvo::host
