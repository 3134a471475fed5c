#include "framework/C_FiltroGlobal2.h"

#include "frame/U_DataModule_Library.h"
#include "framework/PesquisaSql.h"
#include "platform/format/DateTime.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace talvo::framework {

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

void CopiaCriterios(db::DataSet& origem, db::ClientDataSet& destino)
{
    destino.Close();
    destino.Open();
    if (!origem.Active())
        return;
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
    return tabela.value(op, QStringLiteral("="));
}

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
    DBComboBox3 = new dataaware::TDBComboBox(corpo);
    DBComboBox3->setObjectName(QStringLiteral("DBComboBox3"));
    DBComboBox3->SetStyle(dataaware::csDropDownList);
    DBComboBox3->SetItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = new dataaware::TDBComboBox(corpo);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->SetStyle(dataaware::csDropDownList);
    DBComboBox2 = new dataaware::TDBComboBox(corpo);
    DBComboBox2->setObjectName(QStringLiteral("DBComboBox2"));
    DBComboBox2->SetStyle(dataaware::csDropDownList);
    DBComboBox2->SetItems(kOperadores);
    DBEdit1 = new dataaware::TDBEdit(corpo);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit2 = new dataaware::TDBEdit(corpo);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    const std::pair<QWidget*, const char*> campos[] = {{DBComboBox3, "CONECTOR"}, {DBComboBox1, "CAMPO"},
                                                      {DBComboBox2, "OPERADOR"}, {DBEdit1, "VALOR1"},
                                                      {DBEdit2, "VALOR2"}};
    int coluna = 0;
    for (const auto& [w, campo] : campos) {
        if (auto* c = qobject_cast<dataaware::TDBComboBox*>(w)) {
            c->SetDataSource(DS_Criterio);
            c->SetDataField(QString::fromLatin1(campo));
        } else if (auto* e = qobject_cast<dataaware::TDBEdit*>(w)) {
            e->SetDataSource(DS_Criterio);
            e->SetDataField(QString::fromLatin1(campo));
        }
        grade->addWidget(w, 2, coluna++);
    }
    DBCtrlGrid1 = new dataaware::TDBGrid(corpo);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->SetDataSource(DS_Criterio);
    DBCtrlGrid1->SetReadOnly(true);
    DBCtrlGrid1->setMinimumHeight(8 * 22);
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
        if (!Q_Criterio->IsEmpty() || Q_Criterio->State() == db::dsInsert)
            Q_Criterio->Delete();
    };
    DBEdit1->OnClick = [this](QObject* s) { DBEdit1Click(s); };
    DBEdit2->OnClick = [this](QObject* s) { DBEdit2Click(s); };
    DBEdit2->OnDblClick = [this](QObject* s) { DBEdit2Click(s); };
    DBEdit2->OnEnter = [this](QObject* s) { DBEdit2Click(s); };
    DBComboBox2->OnChange = [this](QObject* s) { DBComboBox2Change(s); };
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    setWindowFlags((windowFlags() & ~Qt::WindowMinMaxButtonsHint) | Qt::WindowSystemMenuHint);
    resize(620, 360);
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::DataSet& DataSet)
{
    DataSet.FieldByName(QStringLiteral("CONECTOR"))->SetAsString(QStringLiteral("E"));
    DataSet.FieldByName(QStringLiteral("OPERADOR"))->SetAsString(QStringLiteral("IGUAL"));
    if (DBComboBox1->currentIndex() < 0)
        DataSet.FieldByName(QStringLiteral("CAMPO"))->SetAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBEdit1Click(QObject*)
{
    const bool nulo = DBComboBox2->Text() == QLatin1String("NULO");
    DBEdit1->SetReadOnly(nulo);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click(QObject*)
{
    const bool entre = DBComboBox2->Text() == QLatin1String("ENTRE");
    DBEdit2->SetReadOnly(!entre);
    DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::DBComboBox2Change(QObject*)
{
    if (!DS_Criterio->Edit())
        return;
    const QString op = DBComboBox2->Text();
    if (op == QLatin1String("NULO"))
        Q_Criterio->FieldByName(QStringLiteral("VALOR1"))->Clear();
    if (op != QLatin1String("ENTRE"))
        Q_Criterio->FieldByName(QStringLiteral("VALOR2"))->Clear();
}

void TF_FiltroGlobal2::B_OKClick(QObject*)
{
    if (Q_Criterio->State() == db::dsEdit || Q_Criterio->State() == db::dsInsert)
        Q_Criterio->Post();
    setModalResult(ui::mrOk);
}

void TF_FiltroGlobal2::B_CancelaClick(QObject*)
{
    setModalResult(ui::mrCancel);
}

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
    auto parametro = [&](const QVariant& valor, db::FieldType tipo) {
        QString nome;
        do
            nome = QStringLiteral("CRITERIO_%1").arg(++numero);
        while (usados.contains(nome, Qt::CaseInsensitive));
        m.parametros.push_back({nome, valor, tipo});
        return u':' + nome;
    };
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
        if (m.criterios == 0) {
            w << MarcadorWhere << QStringLiteral("WHERE ");
        }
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
            valor = parametro(v1 + u'%', db::ftString);
        } else if (op == QLatin1String("FINALIZADO")) {
            valor = parametro(u'%' + v1, db::ftString);
        } else if (op == QLatin1String("CONTENDO")) {
            valor = parametro(u'%' + v1 + u'%', db::ftString);
        } else if (op == QLatin1String("ENTRE")) {
            const auto a = valorDoCampo(f, v1);
            const auto z = valorDoCampo(f, v2);
            const QString de = parametro(a.first, a.second);
            valor = de + QStringLiteral(" AND ") + parametro(z.first, z.second);
        } else if (op == QLatin1String("DENTRO")) {
            QStringList itens;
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
        w << conector + QStringLiteral("  ") + nomeEntreAspas(campo) + u' ' + operadorSql(op) + u' ' + valor;
        ++m.criterios;
    }
    m.linhas = w;
    return m;
}

void TF_FiltroGlobal2::Filtro(db::Query*& MTable)
{
    DBComboBox1->SetItems({});
    QStringList nomes;
    for (const auto& f : MTable->Fields())
        nomes << f->FieldName();
    DBComboBox1->SetItems(nomes);
    CampoDefault = nomes.value(0);
    ParametersValues.clear();
    for (int i = 0; i < MTable->ParamCount(); ++i)
        ParametersValues.push_back(MTable->Params()[i]->Value());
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
        teste << (m.criterios == 0 ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
        QryTeste->SQL().setLines(teste);
        daValores(*QryTeste);
        QryTeste->Open();
        QryTeste->Close();
        passou = true;
    } catch (const std::exception&) {
        QryTeste->Close();
    }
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
