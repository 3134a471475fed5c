#include "framework/C_FiltroGlobal.h"

#include "frame/U_DataModule_Library.h"
#include "framework/LimiteConsulta.h"
#include "framework/PesquisaSql.h"
#include "platform/format/DateTime.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace talvo::framework {

namespace {

const QString kErroFiltro = QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r");

} // namespace

QString ParaCommaText(const QStringList& itens)
{
    QStringList partes;
    for (const QString& item : itens) {
        bool aspas = item.isEmpty();
        for (QChar c : item)
            if (c <= QChar(u' ') || c == u',' || c == u'"')
                aspas = true;
        partes << (aspas ? u'"' + QString(item).replace(u'"', QStringLiteral("\"\"")) + u'"' : item);
    }
    return partes.join(u',');
}

QStringList DeCommaText(const QString& texto)
{
    QStringList itens;
    int i = 0;
    const int n = int(texto.size());
    while (i < n) {
        while (i < n && texto[i] <= QChar(u' '))
            ++i;
        if (i >= n)
            break;
        QString item;
        if (texto[i] == u'"') {
            ++i;
            while (i < n) {
                if (texto[i] == u'"') {
                    if (i + 1 < n && texto[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += texto[i++];
            }
            while (i < n && texto[i] != u',')
                ++i;
        } else {
            while (i < n && texto[i] != u',' && texto[i] > QChar(u' '))
                item += texto[i++];
            while (i < n && texto[i] != u',')
                ++i;
        }
        itens << item;
        if (i < n && texto[i] == u',')
            ++i;
    }
    return itens;
}

void AplicaParametrosFiltro(db::Query& consulta, const std::vector<ParametroFiltro>& parametros)
{
    db::ParamList& lista = consulta.Params();
    for (const ParametroFiltro& p : parametros) {
        if (db::Param* alvo = lista.FindParam(p.nome)) {
            alvo->SetDataType(p.tipo);
            alvo->SetValue(p.valor);
        }
    }
}

ComandoFiltro MontaComandoFiltro(const QString& sqlBase, const QString& criterio, const QString& condicaoExtra,
                                 const QStringList& ordem)
{
    const bool temM = !criterio.trimmed().isEmpty();
    const bool temE = !condicaoExtra.trimmed().isEmpty();
    QString c;
    if (temM && temE)
        c = u'(' + criterio + QStringLiteral(") AND (") + condicaoExtra + u')';
    else if (temM)
        c = u'(' + criterio + u')';
    else if (temE)
        c = u'(' + condicaoExtra + u')';
    c = c.trimmed();

    QString s;
    if (!ordem.isEmpty()) {
        QString lista = ParaCommaText(ordem).trimmed();
        static const QRegularExpression descAntesDaAspa(QStringLiteral(" (desc)\""),
                                                        QRegularExpression::CaseInsensitiveOption);
        lista.replace(descAntesDaAspa, QStringLiteral("\" \\1"));
        s = MarcadorOrderBy + QStringLiteral(" order by ") + lista;
    }

    const QString envolvido = QStringLiteral("SELECT * FROM ( ") + sqlBase + QStringLiteral(") X");
    ComandoFiltro r;
    r.teste = envolvido + (c.isEmpty() ? QStringLiteral(" where 1 = 0") : QStringLiteral(" where ") + c + QStringLiteral(" and 1 = 0")) + s;
    r.resultado = envolvido + (c.isEmpty() ? QString() : QStringLiteral(" where ") + c) + s;
    return r;
}

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent) : FrameworkForm(parent)
{
    using dataaware::TSpeedButton;
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    SetCaption(QStringLiteral("Filtro"));
    buildOkCancelStrip(*this);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    formLayout()->addWidget(PageControl1, 1);

    auto* pagina1 = new QWidget;
    pagina1->setObjectName(QStringLiteral("TabSheet1"));
    auto* grade1 = new QGridLayout(pagina1);
    ListFieldWhere = new QListWidget(pagina1);
    ListFieldWhere->setObjectName(QStringLiteral("ListFieldWhere"));
    ListFieldWhere->setSortingEnabled(true);
    MemoWhere = new QPlainTextEdit(pagina1);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    auto* rotuloCampos = new QLabel(QStringLiteral("Campos disponíveis"), pagina1);
    rotuloCampos->setBuddy(ListFieldWhere);
    auto* rotuloCriterio = new QLabel(QStringLiteral("Critério"), pagina1);
    rotuloCriterio->setBuddy(MemoWhere);
    SpeedButton1 = new TSpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Limpar"), QString(), pagina1);
    SpeedButton2 = new TSpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("&Restaurar"), QString(), pagina1);
    GroupBox1 = new QGroupBox(QStringLiteral("Operadores"), pagina1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* operadores = new QGridLayout(GroupBox1);
    auto botao = [&](const char* nome, const QString& texto, const QString& dica, int linha, int coluna) {
        auto* b = new TSpeedButton(QString::fromLatin1(nome), texto, dica, GroupBox1);
        // As wide as the longest caption needs in the font the desktop gives it.
        b->setFixedSize(std::max(84, b->fontMetrics().horizontalAdvance(texto) + 12), 24);
        operadores->addWidget(b, linha, coluna);
        return b;
    };
    SpeedButton3 = botao("SpeedButton3", QStringLiteral("="), QStringLiteral("Igual"), 0, 0);
    SpeedButton6 = botao("SpeedButton6", QStringLiteral("<>"), QStringLiteral("Diferente"), 0, 1);
    SpeedButton14 = botao("SpeedButton14", QStringLiteral("<"), QStringLiteral("Menor"), 1, 0);
    SpeedButton16 = botao("SpeedButton16", QStringLiteral(">"), QStringLiteral("Maior"), 1, 1);
    SpeedButton13 = botao("SpeedButton13", QStringLiteral("<="), QStringLiteral("Menor ou Igual"), 2, 0);
    SpeedButton15 = botao("SpeedButton15", QStringLiteral(">="), QStringLiteral("Maior ou Igual"), 2, 1);
    SpeedButton7 = botao("SpeedButton7", QStringLiteral("Iniciado por"), QString(), 3, 0);
    SpeedButton11 = botao("SpeedButton11", QStringLiteral("Contendo"), QString(), 3, 1);
    SpeedButton10 = botao("SpeedButton10", QStringLiteral("Finalizado por"), QString(), 4, 0);
    SpeedButton12 = botao("SpeedButton12", QStringLiteral("Período"), QString(), 4, 1);
    SpeedButton9 = botao("SpeedButton9", QStringLiteral("E"), QString(), 5, 0);
    SpeedButton8 = botao("SpeedButton8", QStringLiteral("OU"), QString(), 5, 1);
    SpeedButton4 = botao("SpeedButton4", QStringLiteral("("), QStringLiteral("Abre Parênteses"), 6, 0);
    SpeedButton5 = botao("SpeedButton5", QStringLiteral(")"), QStringLiteral("Fecha Parênteses"), 6, 1);
    grade1->addWidget(rotuloCampos, 0, 0);
    grade1->addWidget(rotuloCriterio, 0, 1);
    grade1->addWidget(ListFieldWhere, 1, 0, 2, 1);
    grade1->addWidget(MemoWhere, 1, 1);
    auto* limpar = new QHBoxLayout;
    limpar->addWidget(SpeedButton1);
    limpar->addWidget(SpeedButton2);
    limpar->addStretch(1);
    grade1->addLayout(limpar, 2, 1);
    grade1->addWidget(GroupBox1, 0, 2, 3, 1);
    PageControl1->addTab(pagina1, QStringLiteral("Critério de Seleção"));

    auto* pagina2 = new QWidget;
    pagina2->setObjectName(QStringLiteral("TabSheet2"));
    auto* grade2 = new QGridLayout(pagina2);
    ListFieldOrder = new QListWidget(pagina2);
    ListFieldOrder->setObjectName(QStringLiteral("ListFieldOrder"));
    ListFieldOrder->setSortingEnabled(true);
    ListFieldOrderSelect = new QListWidget(pagina2);
    ListFieldOrderSelect->setObjectName(QStringLiteral("ListFieldOrderSelect"));
    B_adiciona = new TSpeedButton(QStringLiteral("B_adiciona"), QStringLiteral("&Adiciona >>"), QString(), pagina2);
    B_Remove = new TSpeedButton(QStringLiteral("B_Remove"), QStringLiteral("<< &Remove"), QString(), pagina2);
    B_adiciona->setFixedWidth(96);
    B_Remove->setFixedWidth(96);
    ckDesc = new QCheckBox(QStringLiteral("Decrescente"), pagina2);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    grade2->addWidget(new QLabel(QStringLiteral("Campos disponíveis"), pagina2), 0, 0);
    grade2->addWidget(new QLabel(QStringLiteral("Classificar por"), pagina2), 0, 2);
    grade2->addWidget(ListFieldOrder, 1, 0, 4, 1);
    grade2->addWidget(B_adiciona, 1, 1);
    grade2->addWidget(B_Remove, 2, 1);
    grade2->addWidget(ckDesc, 3, 1);
    grade2->addWidget(ListFieldOrderSelect, 1, 2, 4, 1);
    PageControl1->addTab(pagina2, QStringLiteral("Classificação"));

    Query1 = new db::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));

    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    B_adiciona->OnClick = [this](QObject* s) { B_adicionaClick(s); };
    B_Remove->OnClick = [this](QObject* s) { B_RemoveClick(s); };
    SpeedButton1->OnClick = [this](QObject*) { MemoWhere->clear(); };
    SpeedButton2->OnClick = [this](QObject*) { MemoWhere->setPlainText(StrWhere); };
    const std::pair<dataaware::TSpeedButton*, std::pair<QString, QString>> comparacoes[] = {
        {SpeedButton3, {QStringLiteral("Valor igual a"), QStringLiteral("=")}},
        {SpeedButton6, {QStringLiteral("Diferente de"), QStringLiteral("<>")}},
        {SpeedButton14, {QStringLiteral("Menor que"), QStringLiteral("<")}},
        {SpeedButton16, {QStringLiteral("Maior que"), QStringLiteral(">")}},
        {SpeedButton13, {QStringLiteral("Menor ou igual a"), QStringLiteral("<=")}},
        {SpeedButton15, {QStringLiteral("Maior ou igual a"), QStringLiteral(">=")}},
    };
    for (const auto& comparacao : comparacoes) {
        const auto par = comparacao.second;
        comparacao.first->OnClick = [this, par](QObject*) { acrescenta(Expressao(par.first, par.second)); };
    }
    SpeedButton7->OnClick = [this](QObject*) { acrescenta(ExpressaoLike(1)); };
    SpeedButton11->OnClick = [this](QObject*) { acrescenta(ExpressaoLike(2)); };
    SpeedButton10->OnClick = [this](QObject*) { acrescenta(ExpressaoLike(3)); };
    SpeedButton12->OnClick = [this](QObject* s) { SpeedButton12Click(s); };
    SpeedButton9->OnClick = [this](QObject*) { acrescenta(QStringLiteral(" AND ")); };
    SpeedButton8->OnClick = [this](QObject*) { acrescenta(QStringLiteral(" OR ")); };
    SpeedButton4->OnClick = [this](QObject*) { acrescenta(QStringLiteral(" ( ")); };
    SpeedButton5->OnClick = [this](QObject*) { acrescenta(QStringLiteral(" ) ")); };
    connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this,
            [this] { ui::guarded(this, [this] { B_adicionaClick(ListFieldOrder); }); });
    connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
            [this] { ui::guarded(this, [this] { B_RemoveClick(ListFieldOrderSelect); }); });
    SetKeyPreview(true);
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    resize(640, 420);
}

QString TF_FiltroGlobal::Filtro(db::Query*& MainTable, bool Oculto)
{
    MTable = MainTable;
    ParametersValues.clear();
    for (int i = 0; i < MTable->ParamCount(); ++i) {
        const db::Param* p = MTable->Params()[i];
        ParametersValues.push_back({p->Value(), p->Name(), p->DataType()});
    }
    ParametersCount = int(ParametersValues.size());
    parametrosDaLista_ = ParametersValues;

    ListFieldWhere->clear();
    ListFieldOrder->clear();
    QStringList escolhidos;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        escolhidos << ListFieldOrderSelect->item(i)->text();
    for (const auto& f : MTable->Fields()) {
        ListFieldWhere->addItem(f->FieldName());
        if (!escolhidos.contains(f->FieldName()) && !escolhidos.contains(f->FieldName() + QStringLiteral(" desc")))
            ListFieldOrder->addItem(f->FieldName());
    }
    StrWhere = MemoWhere->toPlainText();

    if (Oculto) {
        B_OKClick(this);
        return ResultCommand;
    }
    if (ShowModal() == ui::mrOk)
        return ResultCommand;
    return MainTable->SQL().Text();
}

void TF_FiltroGlobal::B_OKClick(QObject*)
{
    const QString memo = MemoWhere->toPlainText();
    QStringList campos;
    for (int i = 0; i < ListFieldWhere->count(); ++i)
        campos << ListFieldWhere->item(i)->text();
    const QString recusa = ValidaCriterioFiltro(memo, campos);
    if (!recusa.isEmpty()) {
        ui::MessageDlg(kErroFiltro + recusa, ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    // Only the base statement's parameters go on: those of an earlier criterion are
    // gone with it, and their names are free again.
    const QStringList usados = db::parseSqlParams(SQL_MAINTABLE).names;
    std::vector<ParametroFiltro> daBase;
    for (const ParametroFiltro& p : parametrosDaLista_)
        if (usados.contains(p.nome, Qt::CaseInsensitive))
            daBase.push_back(p);
    const CriterioParametrizado criterio = ParametrizaCriterio(memo, QStringLiteral("CRITERIO_FILTRO"), usados);
    QStringList ordem;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        ordem << ListFieldOrderSelect->item(i)->text();
    const ComandoFiltro comando = MontaComandoFiltro(SQL_MAINTABLE, criterio.texto, CONDICAO_EXTRA, ordem);

    ParametersValues = daBase;
    ParametersValues.insert(ParametersValues.end(), criterio.parametros.begin(), criterio.parametros.end());
    ParametersCount = int(ParametersValues.size());

    try {
        Query1->Close();
        Query1->SetDatabase(MTable && MTable->GetDatabase() ? MTable->GetDatabase() : &frame::Data_Base());
        Query1->SQL().setLines({comando.teste});
        AplicaParametrosFiltro(*Query1, ParametersValues);
        AbreConsultaLimitada(*Query1);
        Query1->Close();
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        Query1->Close();
        ui::MessageDlg(kErroFiltro + QString::fromUtf8(e.what()), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    ResultCommand = comando.resultado;
    setModalResult(ui::mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(QObject*)
{
    setModalResult(ui::mrCancel);
}

void TF_FiltroGlobal::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::dialog().apply(*this, Key);
}

QString TF_FiltroGlobal::campoSelecionado() const
{
    const QListWidgetItem* item = ListFieldWhere->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void TF_FiltroGlobal::acrescenta(const QString& texto)
{
    if (texto.isEmpty())
        return;
    MemoWhere->moveCursor(QTextCursor::End);
    MemoWhere->insertPlainText(texto);
}

QString TF_FiltroGlobal::literalValor(const QString& campo, const QString& texto) const
{
    const db::Field* f = MTable ? MTable->FindField(campo) : nullptr;
    if (f && db::isDateType(f->DataType())) {
        QDate data;
        if (!format::TryStrToDate(texto, data)) {
            ui::MessageDlg(QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"), ui::mtError, {ui::mbOK});
            ui::Abort();
        }
        return QStringLiteral("TO_DATE('") + data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("', 'DD-MM-YYYY')");
    }
    if (f && db::isTextType(f->DataType()))
        return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
    return texto;
}

QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador)
{
    const QString valor = ui::InputBox(titulo, QString(), QString());
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Selecione um campo disponível!"), ui::mtError, {ui::mbOK});
        return {};
    }
    if (valor.isEmpty())
        return {};
    return u' ' + nomeEntreAspas(campo) + u' ' + operador.trimmed() + u' ' + literalValor(campo, valor);
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao)
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty())
        throw std::runtime_error("Nenhum campo foi selecionado !");
    static const QString nomes[] = {QStringLiteral("Iniciado por"), QStringLiteral("Contendo"),
                                    QStringLiteral("Finalizado por")};
    const QString valor = ui::InputBox(nomes[qBound(1, opcao, 3) - 1], QString(), QString());
    if (valor.isEmpty())
        return {};
    const QString v = valor.trimmed().replace(u'\'', QStringLiteral("''"));
    QString padrao;
    switch (opcao) {
    case 1:
        padrao = u'\'' + v + QStringLiteral("%'");
        break;
    case 2:
        padrao = QStringLiteral("'%") + v + QStringLiteral("%'");
        break;
    default:
        padrao = QStringLiteral("'%") + v + u'\'';
        break;
    }
    return u' ' + nomeEntreAspas(campo) + QStringLiteral(" like ") + padrao;
}

void TF_FiltroGlobal::SpeedButton12Click(QObject*)
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Selecione um campo disponível!"), ui::mtError, {ui::mbOK});
        return;
    }
    const QString inicial = literalValor(campo, ui::InputBox(QStringLiteral("Valor Inicial"), QString(), QString()));
    const QString final = literalValor(campo, ui::InputBox(QStringLiteral("Valor Final"), QString(), QString()));
    acrescenta(u' ' + nomeEntreAspas(campo) + QStringLiteral(" BETWEEN ") + inicial + QStringLiteral(" AND ") + final);
}

void TF_FiltroGlobal::B_adicionaClick(QObject*)
{
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString nome = item->text();
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
    ListFieldOrderSelect->addItem(ckDesc->isChecked() ? nome + QStringLiteral(" desc") : nome);
}

void TF_FiltroGlobal::B_RemoveClick(QObject*)
{
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected())
        return;
    QString nome = item->text();
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
    if (nome.endsWith(QStringLiteral(" desc")))
        nome.chop(5);
    ListFieldOrder->addItem(nome);
}

} // namespace talvo::framework
