#include "host/Printing.h"

#include "host/BusinessWindows.h"

#include "frame/U_DataModule_Library.h"
#include "finance/receivables/slips/U_Nota_Faturada_Detalhe_Impressao.h"
#include "frame/U_RotinasBanco.h"
#include "layouts/certificates/GeometriaCertificado.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"
#include "platform/plugin/PrintForm.h"
#include "platform/textprint/TRDprint.h"
#include "standalone_invoice/U_Nota_Avulsa.h"

#include <QApplication>
#include <QDate>
#include <QWidget>

namespace talvo::host {

QString callPrint(plugin::PluginLibrary& library, const std::string& entry, const PrintArguments& a)
{
    const QString name = QString::fromStdString(entry);
    switch (plugin::kindOfExport(entry)) {
    case plugin::ExportKind::PrintA: {
        if (!a.form)
            return QStringLiteral("%1 imprime a partir de um formulário, e nenhum está aberto.").arg(name);
        // The routine gets the address of the variable holding the form.
        plugin::PrintForm* variable = a.form;
        library.printA(entry, &variable);
        return {};
    }
    case plugin::ExportKind::PrintB:
        if (!a.owner || !a.printer)
            return QStringLiteral("%1 precisa da janela e do componente de impressão.").arg(name);
        library.printB(entry, a.owner, a.printer);
        return {};
    case plugin::ExportKind::PrintC: {
        if (!a.slips || !a.printer)
            return QStringLiteral("%1 precisa da consulta de boletos e do componente de impressão.").arg(name);
        db::Query* slips = a.slips;
        textprint::TRDprint* printer = a.printer;
        library.printC(entry, &slips, &printer);
        return {};
    }
    default:
        return QStringLiteral("%1 não é um ponto de entrada de impressão.").arg(name);
    }
}

namespace {

// An open stand-alone invoice list of a plug-in (the host's own class is another).
QWidget* pluginStandaloneList()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"F_Nota_Avulsa" && w->isVisible()
            && w->metaObject() != &standalone_invoice::TF_Nota_Avulsa::staticMetaObject)
            return w;
    return nullptr;
}

} // namespace

QString openStandaloneOwner(plugin::PluginLibrary& library, const QList<int>& notes, PrintArguments& arguments,
                            bool* openedHere)
{
    if (openedHere)
        *openedHere = false;
    if (notes.isEmpty())
        return QStringLiteral("a stand-alone invoice print needs --note");
    if (!library.symbol("ex_nota_avulsa"))
        return QStringLiteral("the plug-in has no stand-alone invoice window");
    // The clerk's own list of the plug-in stays its print context; a second one would
    // take its place in the plug-in.
    QWidget* window = pluginStandaloneList();
    if (!window) {
        library.openWindow("ex_nota_avulsa", false);
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"F_Nota_Avulsa" && w->metaObject() != &standalone_invoice::TF_Nota_Avulsa::staticMetaObject)
                window = w;
        if (openedHere)
            *openedHere = window != nullptr;
    }
    auto* printer = window ? window->findChild<textprint::TRDprint*>(QStringLiteral("RDprint")) : nullptr;
    if (!printer)
        return QStringLiteral("the stand-alone invoice window did not open");
    // The window's own service print reads key 3, the plants' stand-alone forms key 0.
    for (int chave : {0, 3}) {
        frame::LimpaClausulaIn(chave);
        for (int id : notes)
            frame::InsereClausulaIn(chave, id);
    }
    arguments.owner = window;
    arguments.printer = printer;
    return {};
}

bool isStandalonePrint(const std::string& entry)
{
    return plugin::kindOfExport(entry) == plugin::ExportKind::PrintB
        && !QString::fromStdString(entry).contains(QLatin1String("devolucao"), Qt::CaseInsensitive);
}

QList<int> standaloneListNotes()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != u"F_Nota_Avulsa" || !w->isVisible())
            continue;
        auto* lista = w->findChild<db::Query*>(QStringLiteral("Q_Nota_Saida"));
        if (!lista || !lista->Active() || lista->IsEmpty())
            continue;
        const int nota = lista->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsInteger();
        if (nota > 0)
            return {nota};
    }
    return {};
}

bool isCertificateEntry(const std::string& entry)
{
    const QString name = QString::fromStdString(entry).toLower();
    return name.startsWith(QLatin1String("ex_impressao_certificado_sanitario"))
        || name.startsWith(QLatin1String("ex_impressaocertificadosanitario"))
        || name.startsWith(QLatin1String("ex_impressao_guia_transito"))
        || name.startsWith(QLatin1String("ex_impressaoguiatransito"));
}

QString callCertificatePrint(plugin::PluginLibrary& library, const std::string& entry, double sequencialNotaSaida,
                             const CertificateTyping& typing)
{
    namespace cert = layouts::certificates;
    if (plugin::kindOfExport(entry) != plugin::ExportKind::PrintA)
        return QStringLiteral("%1 não é um ponto de entrada de impressão.").arg(QString::fromStdString(entry));
    std::unique_ptr<cert::TF_Rel_Nota_Avulsa_Certificado_Inspecao> janela(createCertificateForm(sequencialNotaSaida, typing));
    const QString name = QString::fromStdString(entry);
    const bool guia = name.contains(QLatin1String("guia"), Qt::CaseInsensitive);
    // The Lavrin guide reads the query variant with the product code and SIF, as the window gives it.
    if (name == QLatin1String("ex_impressao_guia_transito_lavrin"))
        janela->Q_Relatorio->SQL().Assign(janela->Q_RelatorioRudessa->SQL());
    janela->Q_Relatorio->ParamByName(QStringLiteral("NOTA_SAIDA"))->SetAsFloat(sequencialNotaSaida);
    janela->Q_Relatorio->Open();
    if (janela->Q_Relatorio->IsEmpty())
        return QStringLiteral("A nota %1 não tem produtos para o certificado.").arg(sequencialNotaSaida);
    textprint::TRDprint& rd = *janela->RDprint1;
    cert::aplicaGeometriaProjeto(rd);
    if (guia) {
        rd.TamanhoQteLinhas = 44;
        rd.TamanhoQteColunas = 136;
        if (cert::guiaUsaComestivel(name))
            janela->layout_comestivel = janela->VerificaProdutoComestivelNaoComestivel();
        cert::aplicaGeometria(rd, cert::geometriaGuia(name, janela->layout_comestivel != 0));
    } else {
        cert::aplicaGeometria(rd, cert::geometriaCertificado(name));
    }
    rd.Abrir();
    plugin::PrintForm* variable = janela.get();
    library.printA(entry, &variable);
    rd.Fechar();
    return {};
}

struct HostPrintSources::Parts {
    QWidget owner;
    textprint::TRDprint* printer = nullptr;
    db::Query slips;
    std::unique_ptr<QWidget> formWindow;
    plugin::PrintForm* form = nullptr;
    QList<int> notesNotInLoad;
};

namespace {

// The selection as b_imprime_notaClick makes it from the window's list.
void selectNotes(plugin::PrintForm& form, const PrintSelection& selection, QList<int>& notInLoad)
{
    db::Query* list = form.query(QStringLiteral("Q_Nota_Fiscal"));
    if (!list)
        return;
    QString clause;
    QList<int> listed, chosen;
    frame::LimpaClausulaIn(0);
    for (list->First(); !list->Eof(); list->Next()) {
        const int id = list->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsInteger();
        listed << id;
        const QString status = list->FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->AsString();
        if (status == u"Cancelada" || status == u"Denegada")
            continue;
        if (!selection.notes.isEmpty() && !selection.notes.contains(id))
            continue;
        chosen << id;
        const QString branch = frame::RamoAtividadeEmpresa(list->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
        if (branch == u"FRIG" || branch == u"SOAP")
            frame::InsereClausulaIn(0, id);
        else
            clause += (clause.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(id);
    }
    list->First();
    form.setField(QStringLiteral("clausula_in"), clause);
    // The trade-bill button's keys: every chosen note under key 1, and their titles under
    // key 2, which the Zoltara bill reads and no window of the bills fills.
    frame::LimpaClausulaIn(1);
    frame::LimpaClausulaIn(2);
    for (int id : chosen) {
        frame::InsereClausulaIn(1, id);
        db::Query titles;
        titles.SetDatabase(&frame::Data_Base());
        titles.SQL().Add(QStringLiteral("select distinct r.sequencial_titulo_receber from talvo_fin.relacionamento_titulo_receber r"
                                        " where r.sequencial_nota_saida = :nota order by 1"));
        titles.ParamByName(QStringLiteral("nota"))->SetAsInteger(id);
        titles.Open();
        for (; !titles.Eof(); titles.Next())
            frame::InsereClausulaIn(2, titles.Fields()[0]->AsFloat());
    }
    form.setField(QStringLiteral("VerificouCondEspeciais"), false);
    for (int id : selection.notes)
        if (!listed.contains(id))
            notInLoad << id;
    if (selection.firstNumber)
        form.setField(QStringLiteral("numero_nota_inicial"), *selection.firstNumber);
}

} // namespace

HostPrintSources::HostPrintSources(int load, bool preview, const PrintSelection& selection)
    : parts_(std::make_unique<Parts>())
{
    auto& p = *parts_;
    p.owner.setObjectName(QStringLiteral("F_Host"));
    p.printer = new textprint::TRDprint(&p.owner);
    p.printer->setObjectName(QStringLiteral("RDprint"));
    p.printer->OpcoesPreview.Preview = preview;

    p.slips.SetDatabase(&frame::Data_Base());
    // The slip query of the invoiced notes' slip window, as its print button composes it:
    // the open titles of collection kind 'CO' of the chosen notes (all the load's notes
    // when none is chosen), any bank, valued at today's index, numbered from the first
    // slip number the user would type.
    QString notas;
    QList<int> escolhidas = selection.notes;
    if (escolhidas.isEmpty()) {
        db::Query daCarga;
        daCarga.SetDatabase(&frame::Data_Base());
        daCarga.SQL().Add(QStringLiteral("select sequencial_nota_saida from talvo_mat.nota_saida where sequencial_romaneio = :romaneio"
                                         " order by 1"));
        daCarga.ParamByName(QStringLiteral("romaneio"))->SetValue(load);
        daCarga.Open();
        for (; !daCarga.Eof(); daCarga.Next())
            escolhidas << daCarga.Fields()[0]->AsInteger();
    }
    for (int id : escolhidas)
        notas += (notas.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(id);
    {
        finance::TF_Nota_Faturada_Detalhe_Impressao janela(nullptr, false);
        // No note at all selects nothing, as the window refuses to print without one.
        p.slips.SQL().setLines(finance::SqlImpressaoBoletoNotas(janela.Q_Impressao_Boleto->SQL().lines(), false,
                                                                 notas.isEmpty() ? QStringLiteral("NULL") : notas));
    }
    p.slips.ParamByName(QStringLiteral("numero_primeiro_boleto"))->SetAsFloat(selection.firstNumber.value_or(1));
    p.slips.ParamByName(QStringLiteral("banco"))->SetAsFloat(0);
    p.slips.ParamByName(QStringLiteral("data_base"))->SetAsDate(QDate::currentDate());
    p.slips.Open();

    auto printForm = createPrintForm(load);
    p.formWindow.reset(printForm.first);
    p.form = printForm.second;
    if (p.form)
        selectNotes(*p.form, selection, p.notesNotInLoad);
}

const QList<int>& HostPrintSources::notesNotInLoad() const
{
    return parts_->notesNotInLoad;
}

HostPrintSources::~HostPrintSources() = default;

PrintArguments HostPrintSources::arguments()
{
    auto& p = *parts_;
    return {p.form, &p.owner, &p.slips, p.printer};
}

} // namespace talvo::host
