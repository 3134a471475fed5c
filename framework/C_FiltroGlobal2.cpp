/*
 * Turns a small table of selection criteria into the WHERE part of a list's query and reopens that
 * query. Filtro loads the list's field names into the grid, shows the window and, after OK, has
 * MontaComando cut the statement at its marker lines and build new conditions over bound
 * parameters. The result runs on QryTeste first, and the list's query is closed and rewritten only
 * once that test has opened without error. The handlers keep each row's values in step with its
 * operator, whose stored word MontaComando later translates to SQL.
 */
#include "framework/C_FiltroGlobal2.h"

#include "frame/U_DataModule_Library.h"
#include "framework/PesquisaSql.h"
#include "platform/format/DateTime.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace talvo::framework {

// The column order matters, because CopiaCriterios matches fields by position and not by name.
// VALOR1 also holds the whole comma-separated list of a DENTRO criterion, so its 40 characters
// cover all the items together.
void CriaTabelaCriterios(db::ClientDataSet& tabela)
{
    tabela.Close();
    tabela.GetFieldDefs().Clear();
    tabela.GetFieldDefs().Add(QStringLiteral("CONECTOR"), db::ftString, 2);
    tabela.GetFieldDefs().Add(QStringLiteral("CAMPO"), db::ftString, 30);
    tabela.GetFieldDefs().Add(QStringLiteral("OPERADOR"), db::ftString, 15);
    tabela.GetFieldDefs().Add(QStringLiteral("VALOR1"), db::ftString, 40);
    tabela.GetFieldDefs().Add(QStringLiteral("VALOR2"), db::ftString, 40);
    tabela.CreateDataSet();
}

// Copies up to the shorter of the two column lists. An inactive origem leaves destino open with
// nothing copied. After a copy, origem stands at its end and destino on its first row.
void CopiaCriterios(db::DataSet& origem, db::ClientDataSet& destino)
{
    destino.Close();
    destino.Open();
    if (!origem.Active())
        return;
    // The filter window's handler writes defaults into a newly inserted row. It is detached during
    // the copy so that a row gets just what origem holds, and put back before the cursor returns
    // to the first row.
    const auto afterInsert = std::move(destino.AfterInsert);
    destino.AfterInsert = nullptr;
    for (origem.First(); !origem.Eof(); origem.Next()) {
        destino.Append();
        for (int i = 0; i < destino.FieldCount() && i < origem.FieldCount(); ++i)
            destino.Fields()[i]->SetValue(origem.Fields()[i]->Value());
        destino.Post();
    }
    destino.AfterInsert = afterInsert;
    destino.First();
}

namespace {

// These words are stored in the OPERADOR column and compared literally by the handlers,
// operadorSql and MontaComando, so a changed or added word has to be carried to all of them.
const QStringList kOperadores{QStringLiteral("CONTENDO"),   QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
                              QStringLiteral("ENTRE"),      QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
                              QStringLiteral("INICIADO"),   QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
                              QStringLiteral("MENOR"),      QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};

QString operadorSql(const QString& op)
{
    static const QHash<QString, QString> tabela{
        {QStringLiteral("ENTRE"), QStringLiteral("BETWEEN")},   {QStringLiteral("INICIADO"), QStringLiteral("LIKE")},
        {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE")}, {QStringLiteral("CONTENDO"), QStringLiteral("LIKE")},
        {QStringLiteral("IGUAL"), QStringLiteral("=")},         {QStringLiteral("MAIOR"), QStringLiteral(">")},
        {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},  {QStringLiteral("MENOR"), QStringLiteral("<")},
        {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},  {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
        {QStringLiteral("NULO"), QStringLiteral("IS NULL")},    {QStringLiteral("DENTRO"), QStringLiteral("IN")},
    };
    // An empty or unknown word becomes "=", which matches MontaComando: its last branch binds one
    // value for any word it does not name.
    return tabela.value(op, QStringLiteral("="));
}

// Searches from the end, so with several matching lines the last one wins; -1 means no line
// contains the text.
int ultimaLinhaCom(const QStringList& linhas, const QString& texto)
{
    for (int i = int(linhas.size()) - 1; i >= 0; --i)
        if (linhas[i].contains(texto))
            return i;
    return -1;
}

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : FrameworkForm(parent)
{
    using dataaware::TSpeedButton;
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    SetCaption(QStringLiteral("Filtro"));
    buildOkCancelStrip(*this);

    Q_Criterio = new db::ClientDataSet(this);
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    CriaTabelaCriterios(*Q_Criterio);
    DS_Criterio = new dataaware::DataSource(this);
    DS_Criterio->setObjectName(QStringLiteral("DS_Criterio"));
    DS_Criterio->SetDataSet(Q_Criterio);
    QryTeste = new db::Query(this);
    QryTeste->setObjectName(QStringLiteral("QryTeste"));

    auto* corpo = new QWidget(this);
    auto* grade = new QGridLayout(corpo);
    auto* titulo = new QLabel(QStringLiteral("Critério de Seleção"), corpo);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    grade->addWidget(titulo, 0, 0, 1, 5);
    grade->addWidget(new QLabel(QStringLiteral("Campo"), corpo), 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Operador"), corpo), 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Valor"), corpo), 1, 3);
    DBCtrlGrid1 = new dataaware::TDBCtrlGrid(QStringLiteral("DBCtrlGrid1"), corpo);
    DBCtrlGrid1->SetPanelHeight(30);
    DBCtrlGrid1->SetPanelBuilder([this](QWidget& painel, dataaware::DataSource* fonte) { montaPainel(painel, fonte); });
    DBCtrlGrid1->SetDataSource(DS_Criterio);
    DBCtrlGrid1->SetRowCount(8);
    DBCtrlGrid1->setMinimumHeight(8 * 30 + 4);
    grade->addWidget(DBCtrlGrid1, 3, 0, 1, 5);
    DBNavigator1 = new dataaware::TPanel(QStringLiteral("DBNavigator1"), corpo);
    auto* nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    DBNavigator1Insert = new TSpeedButton(QStringLiteral("DBNavigator1Insert"), QStringLiteral("+"),
                                          QStringLiteral("Inserir"), DBNavigator1);
    DBNavigator1Delete = new TSpeedButton(QStringLiteral("DBNavigator1Delete"), QStringLiteral("-"),
                                          QStringLiteral("Excluir"), DBNavigator1);
    nav->addWidget(DBNavigator1Insert);
    nav->addWidget(DBNavigator1Delete);
    nav->addStretch(1);
    grade->addWidget(DBNavigator1, 4, 0, 1, 5);
    formLayout()->addWidget(corpo, 1);

    Q_Criterio->AfterInsert = [this](db::DataSet& d) { Q_CriterioAfterInsert(d); };
    DBNavigator1Insert->OnClick = [this](QObject*) { Q_Criterio->Append(); };
    DBNavigator1Delete->OnClick = [this](QObject*) {
        // A first row that is still being inserted may not count as a row yet, so the insert state
        // is tested as well; otherwise the button could not discard it.
        if (!Q_Criterio->IsEmpty() || Q_Criterio->State() == db::dsInsert)
            Q_Criterio->Delete();
    };
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    setWindowFlags((windowFlags() & ~Qt::WindowMinMaxButtonsHint) | Qt::WindowSystemMenuHint);
    resize(620, 360);
}

// Every panel gets controls with the same object names, all direct children of the panel.
// doMesmoPainel relies on both facts to find the neighbours of a control. The field list is
// whatever camposDaLista_ holds when the panel is built.
void TF_FiltroGlobal2::montaPainel(QWidget& painel, dataaware::DataSource* fonte)
{
    auto* linha = new QHBoxLayout(&painel);
    linha->setContentsMargins(2, 2, 2, 2);
    auto combo = [&](const char* nome, const char* campo, const QStringList& itens, int largura) {
        auto* c = new dataaware::TDBComboBox(&painel);
        c->setObjectName(QString::fromLatin1(nome));
        c->SetStyle(dataaware::csDropDownList);
        c->SetItems(itens);
        c->SetDataSource(fonte);
        c->SetDataField(QString::fromLatin1(campo));
        c->setFixedWidth(largura);
        linha->addWidget(c);
        return c;
    };
    auto edit = [&](const char* nome, const char* campo) {
        auto* e = new dataaware::TDBEdit(&painel);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(fonte);
        e->SetDataField(QString::fromLatin1(campo));
        linha->addWidget(e, 1);
        return e;
    };
    auto* conector = combo("DBComboBox3", "CONECTOR", {QStringLiteral("E"), QStringLiteral("OU")}, 50);
    auto* campo = combo("DBComboBox1", "CAMPO", camposDaLista_, 150);
    auto* operador = combo("DBComboBox2", "OPERADOR", kOperadores, 110);
    auto* valor1 = edit("DBEdit1", "VALOR1");
    auto* valor2 = edit("DBEdit2", "VALOR2");
    valor1->OnClick = [this](QObject* s) { DBEdit1Click(s); };
    valor2->OnClick = [this](QObject* s) { DBEdit2Click(s); };
    valor2->OnDblClick = [this](QObject* s) { DBEdit2Click(s); };
    // Entering the field runs the same check as a click, so reaching it by keyboard also sets the
    // read-only state before anything is typed.
    valor2->OnEnter = [this](QObject* s) { DBEdit2Click(s); };
    operador->OnChange = [this](QObject* s) { DBComboBox2Change(s); };
    // Only the first panel fills the members; they serve as the fallback when a sender's own panel
    // cannot be determined.
    if (painel.objectName().endsWith(QLatin1String("_Panel0"))) {
        DBComboBox3 = conector;
        DBComboBox1 = campo;
        DBComboBox2 = operador;
        DBEdit1 = valor1;
        DBEdit2 = valor2;
    }
}

QWidget* TF_FiltroGlobal2::painelAtual() const
{
    const int i = DBCtrlGrid1->PanelIndex();
    QWidget* p = i >= 0 ? DBCtrlGrid1->Panel(i) : nullptr;
    return p ? p : DBCtrlGrid1->Panel(0);
}

namespace {

// The control named `nome` in the panel of `irmao` (a control of the same criterion row).
template <class T>
T* doMesmoPainel(QObject* irmao, const char* nome, T* reserva)
{
    // A sender that is no widget, has no parent or has no sibling of that name and type yields
    // `reserva`.
    auto* w = qobject_cast<QWidget*>(irmao);
    QWidget* painel = w ? w->parentWidget() : nullptr;
    T* achado = painel ? painel->findChild<T*>(QString::fromLatin1(nome), Qt::FindDirectChildrenOnly) : nullptr;
    return achado ? achado : reserva;
}

} // namespace

// Gives a new row a usable start: connector E, operator IGUAL and, when the current panel's field
// combo has no selection, the first field of the list.
void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::DataSet& DataSet)
{
    DataSet.FieldByName(QStringLiteral("CONECTOR"))->SetAsString(QStringLiteral("E"));
    DataSet.FieldByName(QStringLiteral("OPERADOR"))->SetAsString(QStringLiteral("IGUAL"));
    auto* campo = painelAtual() ? painelAtual()->findChild<dataaware::TDBComboBox*>(QStringLiteral("DBComboBox1")) : nullptr;
    if (!campo || campo->currentIndex() < 0)
        DataSet.FieldByName(QStringLiteral("CAMPO"))->SetAsString(CampoDefault);
}

// NULO compares with no value, so VALOR1 is locked for it. The state is worked out again at each
// click because the row's operator may have changed since.
void TF_FiltroGlobal2::DBEdit1Click(QObject* Sender)
{
    auto* operador = doMesmoPainel(Sender, "DBComboBox2", DBComboBox2);
    auto* valor1 = doMesmoPainel(Sender, "DBEdit1", DBEdit1);
    const bool nulo = operador->Text() == QLatin1String("NULO");
    valor1->SetReadOnly(nulo);
    valor1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

// Only ENTRE has an upper bound, so VALOR2 accepts typing for that operator alone.
void TF_FiltroGlobal2::DBEdit2Click(QObject* Sender)
{
    auto* operador = doMesmoPainel(Sender, "DBComboBox2", DBComboBox2);
    auto* valor2 = doMesmoPainel(Sender, "DBEdit2", DBEdit2);
    const bool entre = operador->Text() == QLatin1String("ENTRE");
    valor2->SetReadOnly(!entre);
    valor2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::DBComboBox2Change(QObject* Sender)
{
    // The row must be in edit state before its fields can be cleared; if the data source refuses,
    // the values stay as they are.
    if (!DS_Criterio->Edit())
        return;
    const QString op = doMesmoPainel(Sender, "DBComboBox2", DBComboBox2)->Text();
    if (op == QLatin1String("NULO"))
        Q_Criterio->FieldByName(QStringLiteral("VALOR1"))->Clear();
    // NULO passes this test too, so it empties both values, while a change from ENTRE to MAIOR
    // empties VALOR2 and keeps VALOR1.
    if (op != QLatin1String("ENTRE"))
        Q_Criterio->FieldByName(QStringLiteral("VALOR2"))->Clear();
}

void TF_FiltroGlobal2::B_OKClick(QObject*)
{
    // The row being typed is posted first, so that it is among the rows MontaComando walks
    // through.
    if (Q_Criterio->State() == db::dsEdit || Q_Criterio->State() == db::dsInsert)
        Q_Criterio->Post();
    setModalResult(ui::mrOk);
}

void TF_FiltroGlobal2::B_CancelaClick(QObject*)
{
    setModalResult(ui::mrCancel);
}

// Works on a copy of the statement's lines and leaves MTable unchanged. The ordering part is
// returned apart from the rest, so that the caller can put text between the conditions and the
// ordering.
TF_FiltroGlobal2::Montagem TF_FiltroGlobal2::MontaComando(db::Query& MTable)
{
    Montagem m;
    QStringList w = MTable.SQL().lines();
    int b = ultimaLinhaCom(w, MarcadorWhere);
    int n = ultimaLinhaCom(w, MarcadorOrderBy);
    if (n > 0) {
        m.ordenacao = w.mid(n);
        w = w.mid(0, n);
    }
    if (b > 0 && b < w.size())
        w = w.mid(0, b);

    QStringList usados;
    for (int i = 0; i < MTable.ParamCount(); ++i)
        usados << MTable.Params()[i]->Name();
    int numero = 0;
    // Stores the value and returns its placeholder. Names the query already uses are skipped: if
    // it has CRITERIO_1, the first new one is CRITERIO_2, so a criterion never shares a parameter
    // with the list.
    auto parametro = [&](const QVariant& valor, db::FieldType tipo) {
        QString nome;
        do
            nome = QStringLiteral("CRITERIO_%1").arg(++numero);
        while (usados.contains(nome, Qt::CaseInsensitive));
        m.parametros.push_back({nome, valor, tipo});
        return u':' + nome;
    };
    // Converts the typed text to the field's type. An unknown field is treated as text, and a date
    // is bound as midnight of that day. Text that does not convert to another type ends in the
    // DatabaseError that Filtro reports.
    auto valorDoCampo = [&](const db::Field* f, const QString& texto) -> std::pair<QVariant, db::FieldType> {
        if (!f || db::isTextType(f->DataType()))
            return {texto, db::ftString};
        if (db::isDateType(f->DataType())) {
            QDate data;
            if (!format::TryStrToDate(texto, data)) {
                ui::MessageDlg(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), ui::mtError, {ui::mbOK});
                ui::Abort();
            }
            return {QDateTime(data, QTime(0, 0)), db::ftDateTime};
        }
        return {db::convertValue(f->DataType(), texto), f->DataType()};
    };

    for (Q_Criterio->First(); !Q_Criterio->Eof(); Q_Criterio->Next()) {
        // The marker is written again with the conditions so that the next filtering finds and
        // replaces them. Without criteria neither marker nor WHERE is added, which removes an
        // earlier filter.
        if (m.criterios == 0) {
            w << MarcadorWhere << QStringLiteral("WHERE ");
        }
        // The first row's connector is ignored, as nothing precedes it; in later rows anything
        // other than OU counts as AND.
        const QString conector = m.criterios == 0 ? QString()
            : Q_Criterio->FieldByName(QStringLiteral("CONECTOR"))->AsString().trimmed() == QLatin1String("OU")
            ? QStringLiteral("OR")
            : QStringLiteral("AND");
        const QString campo = Q_Criterio->FieldByName(QStringLiteral("CAMPO"))->AsString().trimmed();
        const QString op = Q_Criterio->FieldByName(QStringLiteral("OPERADOR"))->AsString().trimmed();
        const QString v1 = Q_Criterio->FieldByName(QStringLiteral("VALOR1"))->AsString().trimmed();
        const QString v2 = Q_Criterio->FieldByName(QStringLiteral("VALOR2"))->AsString().trimmed();
        const db::Field* f = MTable.FindField(campo);
        QString valor;
        if (op == QLatin1String("NULO")) {
        } else if (op == QLatin1String("INICIADO")) {
            // The three LIKE operators bind text whatever the field's type, because the value is a
            // pattern and would not convert to a number or date.
            valor = parametro(v1 + u'%', db::ftString);
        } else if (op == QLatin1String("FINALIZADO")) {
            valor = parametro(u'%' + v1, db::ftString);
        } else if (op == QLatin1String("CONTENDO")) {
            valor = parametro(u'%' + v1 + u'%', db::ftString);
        } else if (op == QLatin1String("ENTRE")) {
            const auto a = valorDoCampo(f, v1);
            const auto z = valorDoCampo(f, v2);
            // The lower bound is registered in its own statement, which fixes the numbering: it
            // gets the lower number and the upper bound the next.
            const QString de = parametro(a.first, a.second);
            valor = de + QStringLiteral(" AND ") + parametro(z.first, z.second);
        } else if (op == QLatin1String("DENTRO")) {
            QStringList itens;
            // Each item becomes its own parameter, with one pair of enclosing quotes removed. For
            // a numeric field, 10, '20' gives (:CRITERIO_1, :CRITERIO_2) bound to 10 and 20.
            for (QString item : v1.split(u',')) {
                item = item.trimmed();
                if (item.size() >= 2 && item.startsWith(u'\'') && item.endsWith(u'\''))
                    item = item.mid(1, item.size() - 2);
                const auto v = valorDoCampo(f, item);
                itens << parametro(v.first, v.second);
            }
            valor = u'(' + itens.join(QStringLiteral(", ")) + u')';
        } else {
            const auto v = valorDoCampo(f, v1);
            valor = parametro(v.first, v.second);
        }
        // Rows NOME INICIADO Ana and OU IDADE MAIOR 30 give the lines "NOME" LIKE :CRITERIO_1 and
        // OR "IDADE" > :CRITERIO_2, with Ana% and 30 bound. For NULO the value part stays empty.
        w << conector + QStringLiteral("  ") + nomeEntreAspas(campo) + u' ' + operadorSql(op) + u' ' + valor;
        ++m.criterios;
    }
    m.linhas = w;
    return m;
}

// OK is cleared before the window opens and set only after MTable has reopened, so a caller
// reading true knows the new statement is in effect.
void TF_FiltroGlobal2::Filtro(db::Query*& MTable)
{
    QStringList nomes;
    for (const auto& f : MTable->Fields())
        nomes << f->FieldName();
    // Kept for panels built later; the loop below updates the combos that already exist.
    camposDaLista_ = nomes;
    for (auto* campo : DBCtrlGrid1->findChildren<dataaware::TDBComboBox*>(QStringLiteral("DBComboBox1")))
        campo->SetItems(nomes);
    CampoDefault = nomes.value(0);
    // The values are saved now because replacing the SQL text further down may rebuild the
    // parameters.
    ParametersValues.clear();
    for (int i = 0; i < MTable->ParamCount(); ++i)
        ParametersValues.push_back(MTable->Params()[i]->Value());
    // Empties the saved values on every way out, including the early returns and exceptions.
    struct Limpa {
        std::vector<QVariant>& v;
        ~Limpa() { v.clear(); }
    } limpa{ParametersValues};

    Q_Criterio->First();
    OK = false;
    if (ShowModal() != ui::mrOk)
        return;

    Montagem m;
    try {
        m = MontaComando(*MTable);
    } catch (const db::DatabaseError&) {
        // A value that is no value of its field's type: the statement cannot be built.
        ui::MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), ui::mtError, {ui::mbOK});
        return;
    }

    // The list's own values go in first and the criteria's second, so a criterion's value prevails
    // where both reach the same parameter. Names absent from the target query are skipped.
    auto daValores = [&](db::Query& q) {
        for (int i = 0; i < int(ParametersValues.size()) && i < MTable->ParamCount(); ++i)
            if (db::Param* p = q.Params().FindParam(MTable->Params()[i]->Name()))
                p->SetValue(ParametersValues[std::size_t(i)]);
        for (const auto& p : m.parametros)
            if (db::Param* alvo = q.Params().FindParam(p.nome)) {
                alvo->SetDataType(p.tipo);
                alvo->SetValue(p.valor);
            }
    };

    bool passou = false;
    try {
        QryTeste->Close();
        QryTeste->SetDatabase(MTable->GetDatabase() ? MTable->GetDatabase() : &frame::Data_Base());
        QStringList teste = m.linhas;
        // The added condition has to continue the statement correctly: it opens the WHERE when
        // there are no criteria and extends the existing one otherwise. The ordering lines are not
        // part of the test.
        teste << (m.criterios == 0 ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
        QryTeste->SQL().setLines(teste);
        daValores(*QryTeste);
        QryTeste->Open();
        QryTeste->Close();
        passou = true;
    } catch (const std::exception&) {
        QryTeste->Close();
    }
    // Up to here MTable has not been closed or changed, so a rejected criterion leaves the list as
    // the user had it.
    if (!passou) {
        ui::MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), ui::mtError, {ui::mbOK});
        return;
    }
    MTable->Close();
    MTable->SQL().setLines(m.linhas + m.ordenacao);
    daValores(*MTable);
    MTable->Open();
    OK = true;
}

} // namespace talvo::framework
