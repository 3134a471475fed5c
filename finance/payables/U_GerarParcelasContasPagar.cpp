/*
 * Creates further instalments of a payable title by copying its row, each copy with its own key,
 * number, due date and share of the cost split. The title editor's button stores pending edits,
 * prepares this window and shows it modally. The OK handler then works through the instalments one
 * by one, and each title is committed before the next begins, so a stop halfway leaves the earlier
 * ones in place. The last key written travels back in v_new_sequencial, where 0 means there is no
 * new title to show. The editor reads it after the window closes and reopens on that title, or on
 * the source title when it is 0.
 */
#include "finance/payables/U_GerarParcelasContasPagar.h"

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/TituloPagarRegras.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>

namespace talvo::finance::payables {

using apoio::editando;

namespace {

// Must stay equal to the 'DD/MM/YYYY' in the SQL below: due dates travel as text between this
// window and the database.
const QString kDataCurta = QStringLiteral("dd/MM/yyyy");

// Text that does not fit the format gives an invalid QDate instead of an error.
QDate dataTexto(const QString& texto)
{
    return QDate::fromString(texto, kDataCurta);
}

// Makes a date box that can look empty, which QDateEdit has no value for. The minimum date plays
// that part, and the special text is shown in its place. The text is one space because Qt treats
// an empty special text as none and would show the date.
QDateEdit* novaData(QWidget* dono, const char* nome)
{
    auto* e = new QDateEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDisplayFormat(kDataCurta);
    e->setCalendarPopup(true);
    // The minimum stands for the empty date.
    e->setMinimumDate(QDate(1899, 12, 30));
    e->setSpecialValueText(QStringLiteral(" "));
    e->setDate(e->minimumDate());
    return e;
}

// Puts a field's value in the box; null or an unreadable date becomes the minimum, which the box
// shows as blank.
void defineData(QDateEdit* e, const QVariant& v)
{
    const QDate d = v.toDateTime().date();
    e->setDate(v.isNull() || !d.isValid() ? e->minimumDate() : d);
}

} // namespace

// Gives the number of the first new instalment, one after the source title's own: "1" gives 2.
// When the part is not a whole number, counting starts at 1.
int PrimeiraParcelaPagar(const QString& parcela)
{
    int n = 0;
    return format::TryStrToInt(parcela, n) ? n + 1 : 1;
}

// Joins the parts as prefix, dash, counter and, if there is one, slash and suffix: prefix "123",
// suffix "3" and counter 2 give "123-2/3". Without a suffix the result is "123-2". The suffix is
// carried over as it stands, so a total written there does not grow with the new instalments.
QString NumeroParcelaPagar(const PartesNumeroParcela& partes, int contador)
{
    QString numero = partes.prefixo + QLatin1Char('-') + QString::number(contador);
    if (!partes.sufixo.isEmpty())
        numero += QLatin1Char('/') + partes.sufixo;
    return numero;
}

// The window has no Qt parent and keeps the editor as a plain pointer. Its handlers read the
// editor's MainTable without testing the pointer, so the editor must outlive the window.
TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe* editor)
    : framework::TF_Single_Form(nullptr), editor_(editor)
{
    setObjectName(QStringLiteral("F_GerarParcelasContasPagar"));
    SetCaption(QStringLiteral("Gerar Parcelas Contas Pagar"));
    B_OK = new dataaware::TSpeedButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Grava e fecha a tela"),
                                       ToolBar1);
    ToolBar1->add(B_OK);
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    auto rotulo = [&](QWidget* dono, const char* nome, const QString& t = {}) {
        auto* l = new QLabel(t, dono);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    Edit1 = new QLineEdit(corpo);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label4 = rotulo(corpo, "Label4", QStringLiteral("Valor Parcela"));
    Label7 = rotulo(corpo, "Label7");
    Label5 = rotulo(corpo, "Label5", QStringLiteral("Valor Total Parcela"));
    Label8 = rotulo(corpo, "Label8");
    Label6 = rotulo(corpo, "Label6", QStringLiteral("Valor Contrato"));
    DBText1 = rotulo(corpo, "DBText1");
    VuvoduRadioGroup1 = new dataaware::TRadioGroup(
        QStringLiteral("VuvoduRadioGroup1"), QString(),
        {QStringLiteral("Data Fixa"), QStringLiteral("Dia Fixo"), QStringLiteral("Projeção Dias")}, 3, corpo);
    VuvoduRadioGroup1->setFocusPolicy(Qt::NoFocus);
    cxDateEdit1 = novaData(corpo, "cxDateEdit1");
    edtDiaFixo = new QLineEdit(corpo);
    edtDiaFixo->setObjectName(QStringLiteral("edtDiaFixo"));
    edtDiaFixo->setValidator(new QIntValidator(0, 999999, edtDiaFixo));
    Edit2 = new QLineEdit(QStringLiteral("30"), corpo);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    cxRadioGroup1 = new dataaware::TcxRadioGroup(QStringLiteral("cxRadioGroup1"), QStringLiteral("Origem"),
                                                 {QStringLiteral("Manter  Origem"), QStringLiteral("Previsão")}, 2, corpo);
    cxRadioGroup1->SetItemIndex(0);
    // The three inputs for the due date share one row; VuvoduRadioGroup1Click shows the one that
    // belongs to the chosen rule.
    auto* prazo = new QWidget(corpo);
    auto* hp = new QHBoxLayout(prazo);
    hp->setContentsMargins(0, 0, 0, 0);
    hp->addWidget(cxDateEdit1);
    hp->addWidget(edtDiaFixo);
    hp->addWidget(Edit2);
    g->addWidget(new QLabel(QStringLiteral("Parcelas"), corpo), 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(Label4, 1, 0);
    g->addWidget(Label7, 1, 1);
    g->addWidget(Label5, 2, 0);
    g->addWidget(Label8, 2, 1);
    g->addWidget(Label6, 3, 0);
    g->addWidget(DBText1, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Prazo"), corpo), 4, 0);
    g->addWidget(VuvoduRadioGroup1, 4, 1);
    g->addWidget(prazo, 5, 1);
    g->addWidget(cxRadioGroup1, 6, 0, 1, 2);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* g2 = new QGridLayout(Panel2);
    EditEmpresaLocal = new QLineEdit(Panel2);
    EditEmpresaLocal->setObjectName(QStringLiteral("EditEmpresaLocal"));
    B_Local = new dataaware::TSpeedButton(QStringLiteral("B_Local"), QStringLiteral("..."), QString(), Panel2);
    Label10 = rotulo(Panel2, "Label10", QStringLiteral("-"));
    cxDateEdit2 = novaData(Panel2, "cxDateEdit2");
    g2->addWidget(new QLabel(QStringLiteral("Local"), Panel2), 0, 0);
    g2->addWidget(EditEmpresaLocal, 0, 1);
    g2->addWidget(B_Local, 0, 2);
    g2->addWidget(Label10, 0, 3);
    g2->addWidget(new QLabel(QStringLiteral("Emissão"), Panel2), 1, 0);
    g2->addWidget(cxDateEdit2, 1, 1);
    // The panel appears when "Previsão" is chosen, since its two inputs are used for forecast
    // titles.
    Panel2->setVisible(false);
    formLayout()->addWidget(corpo, 1);
    formLayout()->addWidget(Panel2);

    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Local->OnClick = [this](QObject* s) { B_LocalClick(s); };
    VuvoduRadioGroup1->OnClick = [this](QObject*) { VuvoduRadioGroup1Click(); };
    cxRadioGroup1->OnClick = [this](QObject*) { cxRadioGroup1Click(); };
    // The Qt signals go through ui::guarded because an exception must not escape from a slot into
    // Qt's event loop.
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { Edit1Exit(); }); });
    connect(EditEmpresaLocal, &QLineEdit::editingFinished, this,
            [this] { ui::guarded([this] { EditEmpresaLocalExit(); }); });
    auto* f3 = new QAction(EditEmpresaLocal);
    f3->setShortcut(Qt::Key_F3);
    // With WidgetShortcut, F3 opens the company search while this edit has the focus and does not
    // act elsewhere in the window.
    f3->setShortcutContext(Qt::WidgetShortcut);
    EditEmpresaLocal->addAction(f3);
    connect(f3, &QAction::triggered, this, [this] { ui::guarded([this] { B_LocalClick(B_Local); }); });
    resize(430, 330);
}

// Resets the window at each showing. The count set by the caller is kept, but text that is not a
// number is read as 0 before it is formatted again.
void TF_GerarParcelasContasPagar::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    Edit1->setText(format::FormatFloat(QStringLiteral("####"), format::StrToIntDef(Edit1->text().trimmed(), 0)));
    // Cleared at showing time so that the editor does not take a key from an earlier run for a new
    // title when the user closes the window without generating.
    v_new_sequencial = 0;
    cxRadioGroup1->SetItemIndex(0);
    Panel2->setVisible(false);
}

// Shows the input of the chosen rule: 0 the date, 1 the day, 2 the number of days. Choosing 0 also
// reloads the title's original due date and so discards a date typed before. With the other rules
// the hidden date box keeps its value, which B_OKClick still uses as the starting date.
void TF_GerarParcelasContasPagar::VuvoduRadioGroup1Click()
{
    const int i = VuvoduRadioGroup1->ItemIndex();
    if (i == 0) {
        cxDateEdit1->setVisible(true);
        defineData(cxDateEdit1, editor_->MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->Value());
    } else {
        cxDateEdit1->setVisible(false);
    }
    edtDiaFixo->setVisible(i == 1);
    Edit2->setVisible(i == 2);
}

// Going to the forecast fills the panel from the title, replacing what was typed there. Going back
// to "Manter Origem" just hides the panel, and the hidden values remain in the boxes.
void TF_GerarParcelasContasPagar::cxRadioGroup1Click()
{
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    Panel2->setVisible(previsao);
    if (!previsao)
        return;
    db::Query* t = editor_->MainTable;
    db::Field* local = t->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"));
    EditEmpresaLocal->setText(local->IsNull() ? QString() : local->AsString());
    // A title without a local company gets a blank name, with no lookup on a null key.
    Label10->setText(local->IsNull() ? QString()
                                     : frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.EMPRESA"),
                                                               QStringLiteral("Razao_social"),
                                                               QStringLiteral("Codigo_Empresa"), QString(), local->Value())
                                           .toString());
    defineData(cxDateEdit2, t->FieldByName(QStringLiteral("DATA_EMISSAO"))->Value());
}

void TF_GerarParcelasContasPagar::Edit1Exit()
{
    if (Edit1->text().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), ui::mtError, {ui::mbOK});
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    Label4->setVisible(true);
}

// Lets the user pick the local company, limited by the query to those in empresas_permitidas. A
// null choice leaves the current text as it was.
void TF_GerarParcelasContasPagar::B_LocalClick(QObject*)
{
    EditEmpresaLocal->setFocus(Qt::OtherFocusReason);
    const QVariant escolha = framework::F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG#6123*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" FROM "
                       "talvo_fis.empresa where codigo_empresa in (select * from talvo.empresas_permitidas)"),
        1, 2, 1, framework::pgWordSearch);
    if (escolha.isNull())
        return;
    EditEmpresaLocal->setText(escolha.toString());
    // Called by hand because setText does not raise editingFinished, and the name beside the code
    // would stay that of the previous company.
    EditEmpresaLocalExit();
}

// Looks up the name for the typed code. With an empty code it returns early and leaves the label
// unchanged.
void TF_GerarParcelasContasPagar::EditEmpresaLocalExit()
{
    if (EditEmpresaLocal->text().isEmpty())
        return;
    Label10->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                             QStringLiteral("Codigo_Empresa"), QString(),
                                             format::StrToFloat(EditEmpresaLocal->text()))
                         .toString());
}

// Splits a stored title number around its first two separators, treating "/" like "-". For
// "123-1/3" the instalment starts and ends at position 5, so the prefix is "123", the instalment
// "1" and the suffix "3". With "123-1" there is no second separator: FIM_PARCELA is -1, the suffix
// is null and the instalment is the rest of the text. The prefix and suffix are cut from the
// number as stored, since replacing one character by another does not move positions.
PartesNumeroParcela TF_GerarParcelasContasPagar::divideNumero(double sequencial)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT /*PRG #6123*/ SUBSTR(NUMERO_TITULO, 1, INICIO_PARCELA - 2) PREFIXO,"),
        QStringLiteral("       CASE WHEN FIM_PARCELA > 0 THEN SUBSTR(NUMERO_TITULO, FIM_PARCELA + 2, 100) END SUFIXO,"),
        QStringLiteral("       CASE WHEN FIM_PARCELA < INICIO_PARCELA"),
        QStringLiteral("            THEN TRIM(NVL(SUBSTR(NUMERO_FORMATADO, INICIO_PARCELA, 100), '1'))"),
        QStringLiteral("            ELSE TRIM(NVL(SUBSTR(NUMERO_FORMATADO, INICIO_PARCELA, FIM_PARCELA - INICIO_PARCELA + 1), '1'))"),
        QStringLiteral("       END PARCELA"),
        QStringLiteral("  FROM (SELECT NUMERO_TITULO, REPLACE(NUMERO_TITULO, '/', '-') NUMERO_FORMATADO,"),
        QStringLiteral("               INSTR(REPLACE(NUMERO_TITULO, '/', '-'), '-', 1, 1) + 1 INICIO_PARCELA,"),
        QStringLiteral("               INSTR(REPLACE(NUMERO_TITULO, '/', '-'), '-', 1, 2) - 1 FIM_PARCELA"),
        QStringLiteral("          FROM TALVO_FIN.TITULO_PAGAR"),
        QStringLiteral("         WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial)"),
    });
    q.ParamByName(QStringLiteral("sequencial"))->SetAsFloat(sequencial);
    q.Open();
    // The values are placed by position, so their order must follow the members of
    // PartesNumeroParcela.
    return {q.FieldByName(QStringLiteral("PREFIXO"))->AsString(), q.FieldByName(QStringLiteral("SUFIXO"))->AsString(),
            q.FieldByName(QStringLiteral("PARCELA"))->AsString()};
}

// Generates the instalments after a confirmation. A pass works out the due date, checks the
// forecast inputs, takes a key, settles value and number, looks for a duplicate, inserts the title
// and copies the split. Everything that can refuse the instalment stands before the insert,
// because the insert commits by itself.
void TF_GerarParcelasContasPagar::B_OKClick(QObject*)
{
    if (Edit1->text().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), ui::mtError, {ui::mbOK});
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int n = format::StrToInt(Edit1->text(), QStringLiteral("Parcelas"));
    if (ui::MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), ui::mtInformation, ui::mbYesNo) != ui::mrYes) {
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    db::Query* t = editor_->MainTable;
    // The copies are made by a SELECT on the stored row, so edits still pending in the editor must
    // be saved first or the instalments would carry the old figures.
    if (editor_->AtivaOuDesativa && t->FieldByName(QStringLiteral("DATA_BAIXA"))->IsNull() && editando(t))
        editor_->Grava();
    double valor = t->FieldByName(QStringLiteral("VALOR"))->AsFloat();
    // Read even when the date box is hidden: the other two rules count from this date. It is also
    // the due date of all the instalments under rule 0.
    QString vencimento = cxDateEdit1->date().toString(kDataCurta);
    QString base;
    PartesNumeroParcela partes;
    int contador = 0;
    const int regra = VuvoduRadioGroup1->ItemIndex();
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    for (int i = 1; i <= n; ++i) {
        if (regra == 2) {
            // Counts from the previous instalment, so the first one already lies one term after
            // the starting date. From 10/01/2024 with 30 days the due dates are 09/02/2024 and
            // 10/03/2024.
            vencimento = dataTexto(vencimento).addDays(format::StrToInt(Edit2->text(), QStringLiteral("Prazo"))).toString(kDataCurta);
        } else if (regra == 1) {
            // The starting date is kept apart because vencimento is overwritten in each pass.
            // Counting from it keeps the day stable: 30/01/2024 gives 29/02/2024 and then
            // 30/03/2024. Adding one month to 29/02 would give 31/03, as ADD_MONTHS takes the last
            // day of a month to the last day of the next.
            if (i == 1)
                base = vencimento;
            db::Query d;
            d.SetDatabase(&frame::Data_Base());
            d.SQL().setLines({QStringLiteral("select TO_CHAR(ADD_MONTHS(:data,:parcela),'DD/MM/YYYY') data_vendimento "),
                              QStringLiteral("  from dual")});
            d.ParamByName(QStringLiteral("data"))->SetAsString(base);
            d.ParamByName(QStringLiteral("parcela"))->SetAsInteger(i);
            d.Open();
            vencimento = d.Fields()[0]->AsString();
        }
        const QString origem = previsao ? QStringLiteral("P") : t->FieldByName(QStringLiteral("ORIGEM"))->AsString();
        editor_->Verifica_Rateio();
        if (previsao) {
            // Both inputs are needed by the insert of a forecast. They do not change during the
            // loop, so a missing one stops the first pass, before a row is written.
            if (EditEmpresaLocal->text().isEmpty()) {
                ui::MessageDlg(QStringLiteral("É necessário informar a Empresa Local!  "), ui::mtError, {ui::mbOK});
                throw ui::SilentAbort();
            }
            if (DataVazia(cxDateEdit2)) {
                ui::MessageDlg(QStringLiteral("É necessário informar data de Emissão!  "), ui::mtError, {ui::mbOK});
                throw ui::SilentAbort();
            }
        }
        // The key is fetched ahead of the insert because the title row and its split rows both
        // need it.
        const double novo = double(frame::ProximoValorSequencia(QStringLiteral("talvo_fin.sq_titulo_pagar")));
        const double fonte = t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat();
        // The last instalment takes what the entry invoice still lacks, so rounding does not leave
        // the titles short of its total. With an invoice of 100.00, a source title of 33.33 and
        // two new instalments, the sum before the last is 66.66 and the last becomes 33.34. This
        // relies on the earlier passes having been stored already. Forecast titles keep the plain
        // value.
        if (i == n && origem != QLatin1String("P")) {
            db::Query r;
            r.SetDatabase(&frame::Data_Base());
            r.SQL().setLines({
                QStringLiteral("SELECT /*PRG#6123*/  NVL((N.VALOR_TOTAL - SUM(NVL(T.VALOR,0))),0) Valor_UtilmaParcela"),
                QStringLiteral("  FROM TALVO_MAT.NOTA_ENTRADA N, TALVO_FIN.TITULO_PAGAR T"),
                QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"),
                QStringLiteral("   AND T.SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA FROM TALVO_FIN.TITULO_PAGAR"),
                QStringLiteral("                                     WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL)"),
                QStringLiteral(" GROUP BY N.VALOR_TOTAL"),
            });
            r.ParamByName(QStringLiteral("SEQUENCIAL"))->SetAsFloat(fonte);
            r.Open();
            // A title without an invoice finds no group, so the result is empty; that, or a
            // remainder of zero or less, leaves the value as it was.
            if (!r.IsEmpty() && r.Fields()[0]->AsFloat() > 0) {
                valor = r.Fields()[0]->AsFloat();
                Label7->setText(format::FloatToStrF(valor, format::ffNumber, 8, 2));
            }
        }
        // The source number is split once and the later passes just count on, so from "123-1/3"
        // the new titles are "123-2/3", "123-3/3" and so on.
        if (i == 1) {
            partes = divideNumero(fonte);
            contador = PrimeiraParcelaPagar(partes.parcela);
        } else {
            ++contador;
        }
        v_numero_titulo = NumeroParcelaPagar(partes, contador);
        // Number, company, kind and supplier together identify a title here. The check runs again
        // for each instalment, since a later number may be taken even when the first was free.
        db::Query dup;
        dup.SetDatabase(&frame::Data_Base());
        dup.SQL().setLines({QStringLiteral("select /*PRG#6123*/ count(1) contador "),
                            QStringLiteral("from   talvo_fin.titulo_pagar "),
                            QStringLiteral("where  numero_titulo = :numero"),
                            QStringLiteral("and    codigo_empresa = :empresa"),
                            QStringLiteral("and    sequencial_especie_titulo = :especie"),
                            QStringLiteral("and    codigo_fornecedor = :fornecedor")});
        dup.ParamByName(QStringLiteral("numero"))->SetAsString(v_numero_titulo);
        dup.ParamByName(QStringLiteral("empresa"))->SetValue(t->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        dup.ParamByName(QStringLiteral("especie"))
            ->SetValue(t->FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))->Value());
        dup.ParamByName(QStringLiteral("fornecedor"))->SetValue(t->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
        dup.Open();
        if (dup.Fields()[0]->AsInteger() > 0) {
            ui::MessageDlg(QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, "
                                          "fornecedor, espécie e empresa!"),
                           ui::mtWarning, {ui::mbOK});
            // Stops the whole run. Instalments from earlier passes remain stored, but with 0 here
            // the editor goes back to the source title instead of opening one of them.
            v_new_sequencial = 0;
            return;
        }
        try {
            // One list serves both the INSERT and the SELECT, which keeps columns and values in
            // the same order; a field to be copied is added here once. DATA_BAIXA is not in it, so
            // a copy does not inherit a settlement from its source.
            const QString copiadas = QStringLiteral(
                "CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, "
                "SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, "
                "CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, "
                "ID_CONTRATO, VALOR_JUROS, OBSERVACAO, MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, "
                "DIGITO_AGENCIA_FORNECEDOR, CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, "
                "TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, "
                "NOSSO_NUMERO");
            db::Query bloco;
            bloco.SetDatabase(&frame::Data_Base());
            // A parameter name that occurs several times, such as :ORIGEM or :DATA_VENCIMENTO,
            // stands for one value and is set once below. The DECODE calls take the issue date and
            // local company from the parameters for origin 'P' and from the source row otherwise.
            // UID and USER record the database user who runs it. The COMMIT inside the block ends
            // the transaction, so the title is stored before its split is copied.
            bloco.SQL().setLines({
                QStringLiteral("Begin"),
                QStringLiteral("  INSERT /*PRG#6123*/ INTO talvo_fin.titulo_pagar (SEQUENCIAL_TITULO_PAGAR, DATA_EMISSAO,"),
                QStringLiteral("    DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, ORIGEM, CODIGO_USUARIO,"),
                QStringLiteral("    USUARIO_CRIACAO, CODIGO_EMPRESA_LOCAL, ") + copiadas + QStringLiteral(")"),
                QStringLiteral("  SELECT :SEQUENCIAL_TITULO_PAGAR, DECODE(:ORIGEM,'P',:DATA_EMISSAO,DATA_EMISSAO),"),
                QStringLiteral("         TO_DATE(:DATA_VENCIMENTO,'DD/MM/YYYY'), TO_DATE(:DATA_VENCIMENTO,'DD/MM/YYYY'),"),
                QStringLiteral("         :VALOR, :PARCELA, :ORIGEM, UID, USER,"),
                QStringLiteral("         DECODE(:ORIGEM,'P',:CODIGO_EMPRESA_LOCAL,CODIGO_EMPRESA_LOCAL), ") + copiadas,
                QStringLiteral("    FROM talvo_fin.titulo_pagar WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL;"),
                QStringLiteral(" COMMIT;"),
                QStringLiteral("END;"),
            });
            bloco.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(novo);
            bloco.ParamByName(QStringLiteral("ORIGEM"))->SetAsString(origem);
            // Origin 'P' alone is not enough: a source title may itself be a forecast while
            // "Manter Origem" is chosen. The panel is then hidden, and the DECODE calls must
            // receive the title's own date and company, which the other branch supplies. The test
            // uses isHidden because it reports the panel's own state, whereas isVisible also
            // depends on the windows around it.
            if (origem == QLatin1String("P") && !Panel2->isHidden()) {
                bloco.ParamByName(QStringLiteral("DATA_EMISSAO"))->SetAsDateTime(QDateTime(cxDateEdit2->date(), QTime(0, 0)));
                bloco.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))
                    ->SetAsFloat(format::StrToFloat(EditEmpresaLocal->text()));
            } else {
                bloco.ParamByName(QStringLiteral("DATA_EMISSAO"))
                    ->SetAsDateTime(t->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime());
                bloco.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))
                    ->SetValue(t->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value());
            }
            bloco.ParamByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsString(vencimento);
            bloco.ParamByName(QStringLiteral("VALOR"))->SetAsFloat(valor);
            bloco.ParamByName(QStringLiteral("PARCELA"))->SetAsString(v_numero_titulo);
            bloco.ParamByName(QStringLiteral("SEQUENCIAL"))->SetAsFloat(fonte);
            bloco.ExecSQL();
            // Uses the value of this instalment, which for the last one may differ from the source
            // title's.
            CopiaRateioParcela(valor, novo, fonte);
        } catch (...) {
            // Covers a failure in the insert as well as in the split. The key is reset so that the
            // editor does not open on an incomplete instalment, and the error goes on to the
            // caller.
            v_new_sequencial = 0;
            throw;
        }
        // Set after both the title and its split are written, so at the end it holds the key of
        // the last instalment.
        v_new_sequencial = novo;
    }
    ui::MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), ui::mtInformation, {ui::mbOK});
    Edit1->setFocus(Qt::OtherFocusReason);
}

// Copies the cost split of the title origem to the title novo, scaled to valor. The source rows
// are read in full first, because the shares can be worked out only when all the amounts are
// known. The inserts then run together in one transaction.
void TF_GerarParcelasContasPagar::CopiaRateioParcela(double valor, double novo, double origem)
{
    db::Database& base = frame::Data_Base();
    db::Query existe;
    existe.SetDatabase(&base);
    existe.SQL().setLines({QStringLiteral("SELECT 1 FROM TALVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO")});
    existe.ParamByName(QStringLiteral("TITULO"))->SetAsFloat(novo);
    existe.Open();
    // A title that already has split rows is left alone; a second set would count its cost twice.
    if (!existe.IsEmpty())
        return;
    db::Query linhas;
    linhas.SetDatabase(&base);
    // Reading in key order makes the new rows draw their sequence numbers in the same order as the
    // source rows.
    linhas.SQL().setLines({QStringLiteral("SELECT CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO"),
                           QStringLiteral("  FROM TALVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"),
                           QStringLiteral(" ORDER BY ID_CUSTO_TITULO_PAGAR")});
    linhas.ParamByName(QStringLiteral("SEQUENCIAL"))->SetAsFloat(origem);
    linhas.Open();
    std::vector<double> valores;
    QList<QVariantList> copias;
    for (; !linhas.Eof(); linhas.Next()) {
        // The amounts and the other columns go into two lists that share one index; a row must be
        // added to both or to neither.
        valores.push_back(linhas.FieldByName(QStringLiteral("VALOR"))->AsFloat());
        copias << QVariantList{linhas.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value(),
                               linhas.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value(),
                               linhas.FieldByName(QStringLiteral("ORIGEM"))->Value(),
                               linhas.FieldByName(QStringLiteral("ID_HISTORICO"))->Value()};
    }
    linhas.Close();
    // The copy adds up to the instalment without a row below 0.
    const std::vector<double> rateio = RateioParcela(valores, valor);
    db::Transaction t(base);
    db::Query insere;
    insere.SetDatabase(&base);
    insere.SQL().setLines({QStringLiteral("INSERT INTO TALVO_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO,"),
                           QStringLiteral("  VALOR, CODIGO_EMPENHO, ORIGEM, ID_CUSTO_TITULO_PAGAR, ID_HISTORICO)"),
                           QStringLiteral("VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :VALOR, :CODIGO_EMPENHO,"),
                           QStringLiteral("  :ORIGEM, TALVO_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :ID_HISTORICO)")});
    for (int i = 0; i < copias.size(); ++i) {
        insere.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(novo);
        insere.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(copias[i][0]);
        // RateioParcela must give back one amount per source row, in the same order, because the
        // index of the copied row is used here without a further check.
        insere.ParamByName(QStringLiteral("VALOR"))->SetAsFloat(rateio[size_t(i)]);
        insere.ParamByName(QStringLiteral("CODIGO_EMPENHO"))->SetValue(copias[i][1]);
        insere.ParamByName(QStringLiteral("ORIGEM"))->SetValue(copias[i][2]);
        insere.ParamByName(QStringLiteral("ID_HISTORICO"))->SetValue(copias[i][3]);
        insere.ExecSQL();
    }
    // Committed after the last insert, so the rows of the split become permanent together.
    t.commit();
}

// ---- the editor's button ----

void TF_Titulo_Pagar_Detalhe::b_parcelaClick(QObject*)
{
    // The generator writes new titles: a user without the insert right may not run it.
    if (framework::LePermissoes().NO_Insert) {
        ui::MessageDlg(QStringLiteral("Usuário sem permissão para incluir títulos a pagar: as parcelas não podem ser "
                                      "geradas."),
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    if (DBEdit7->text().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Valor deve ser digitado !"), ui::mtError, {ui::mbOK});
        DBEdit4->setFocus(Qt::OtherFocusReason);
        return;
    }
    GeraCustoTituloPagar();
    db::Query* t = MainTable;
    // Saved before the window opens, since the generator copies the stored row. B_OKClick makes a
    // similar test again before it reads the values.
    if (AtivaOuDesativa && t->FieldByName(QStringLiteral("DATA_BAIXA"))->IsNull() && editando(t)) {
        if (ModoDevolucao())
            Gravar(MainTable);
        else
            Grava();
    }
    // The window is not created here; it must exist before the button is used.
    TF_GerarParcelasContasPagar& d = *F_GerarParcelasContasPagar;
    d.Edit1->setText(QStringLiteral("1"));
    d.Label7->setText(format::FormatFloat(QStringLiteral("##,###,##0.00"), t->FieldByName(QStringLiteral("VALOR"))->AsFloat()));
    // Needed although the box is hidden under the rule chosen below: the projection of days counts
    // from this date, and VuvoduRadioGroup1Click refills it for rule 0 alone.
    defineData(d.cxDateEdit1, t->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->Value());
    for (QLabel* l : {d.Label5, d.Label8, d.Label6, d.DBText1})
        l->setVisible(false);
    d.VuvoduRadioGroup1->SetItemIndex(2);
    // Called directly so that the right input is visible whether or not setting the index raises
    // the click event.
    d.VuvoduRadioGroup1Click();
    d.ShowModal();
    // The key has to be read before the table is closed below, because the fallback takes it from
    // the current row. It is the last new instalment, or the title that was open when there is
    // none.
    const double k = d.v_new_sequencial != 0 ? d.v_new_sequencial
                                             : t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat();
    t->Close();
    const QString principal = lista_->GetSQLPrincipal();
    // The list's main query replaces the text when it has one; otherwise the table keeps its
    // current SQL. The parameters are set afterwards because they belong to the text in use.
    if (!principal.isEmpty())
        t->SQL().SetText(principal);
    t->ParamByName(QStringLiteral("empresa"))->SetAsFloat(0);
    t->ParamByName(QStringLiteral("Usuario"))->SetAsString(frame::UsuarioBanco());
    t->ParamByName(QStringLiteral("chave"))->SetAsFloat(k);
    // The three status filters are switched on together so that the title is found whatever its
    // state.
    t->ParamByName(QStringLiteral("aberto"))->SetAsString(QStringLiteral("S"));
    t->ParamByName(QStringLiteral("liquidado"))->SetAsString(QStringLiteral("S"));
    t->ParamByName(QStringLiteral("vencido"))->SetAsString(QStringLiteral("S"));
    t->Open();
    t->Edit();
    // The split shown in the editor has its own query and must be moved to the same key, or it
    // would still show the rows of the previous title.
    Q_Custo_Titulo_Pagar->Close();
    Q_Custo_Titulo_Pagar->ParamByName(QStringLiteral("sequencial_titulo_pagar"))->SetAsFloat(k);
    Q_Custo_Titulo_Pagar->Open();
    PageControl1->setCurrentWidget(TabSheet1);
    // The focus is moved only to an enabled control, as Qt does not give it to a disabled one.
    if (DBDateEdit2->isEnabled())
        DBDateEdit2->setFocus(Qt::OtherFocusReason);
    gerou_parcela = 1;
}

} // namespace talvo::finance::payables
