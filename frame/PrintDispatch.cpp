#include "frame/PrintDispatch.h"
#include "platform/ui/Dialogs.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/plugin/ExportMacros.h"

#include "platform/db/Query.h"

#include <string>

namespace talvo::frame {

namespace {

// Export names are plain ASCII; anything else cannot name an export.
bool toCodePage(const QString& name, std::string& out)
{
    out.clear();
    for (QChar c : name) {
        if (c.unicode() > 0x7e || c.unicode() < 0x20)
            return false;
        out.push_back(char(c.unicode()));
    }
    return true;
}

} // namespace

QString NomeRotinaConfigurada(const QString& colunaConfiguracao)
{
    return ValorConfiguracao(colunaConfiguracao).toString().trimmed();
}

QString NomeRotinaBoleto(double codigoBanco)
{
    db::Query q;
    q.SetDatabase(&Data_Base());
    q.SQL().Add("select    PROCEDURE_IMPRIME_BOLETO from    TALVO_FIN.BANCO where    CODIGO_BANCO = :CODIGO_BANCO");
    q.ParamByName("CODIGO_BANCO")->SetAsFloat(codigoBanco);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName("PROCEDURE_IMPRIME_BOLETO")->AsString();
}

void* RotinaImpressao(const QString& name, plugin::ExportKind kind)
{
    std::string ascii;
    if (name.isEmpty() || !toCodePage(name, ascii))
        throw ErroCarregandoDll();
    const auto* entry = plugin::ownExports().find(ascii);
    if (!entry || entry->kind != kind)
        throw ErroCarregandoDll();
    // The unguarded procedure: a layout's error or silent abort must leave the caller.
    void* routine = entry->procedure ? entry->procedure : entry->address;
    if (!routine)
        throw ErroCarregandoDll();
    return routine;
}

void ExecutaImpressaoA(const QString& name, void* formVariable)
{
    auto routine = reinterpret_cast<plugin::PrintAFn>(RotinaImpressao(name, plugin::ExportKind::PrintA));
    routine(formVariable);
}

void ExecutaImpressaoB(const QString& name, void* owner, void* printer)
{
    auto routine = reinterpret_cast<plugin::PrintBFn>(RotinaImpressao(name, plugin::ExportKind::PrintB));
    routine(owner, printer);
}

void ExecutaImpressaoC(const QString& name, void* datasetVariable, void* printerVariable)
{
    auto routine = reinterpret_cast<plugin::PrintCFn>(RotinaImpressao(name, plugin::ExportKind::PrintC));
    routine(datasetVariable, printerVariable);
}

QString ColunaRotinaImpressao(FamiliaImpressao familia)
{
    switch (familia) {
    case FamiliaImpressao::NotaSaida: return QStringLiteral("imprime_nota_saida");
    case FamiliaImpressao::Duplicata: return QStringLiteral("imprime_duplicata");
    case FamiliaImpressao::Ctrc: return QStringLiteral("imprime_ctrc");
    case FamiliaImpressao::CertificadoSanitario: return QStringLiteral("imprime_certificado_inspecao");
    case FamiliaImpressao::GuiaTransito: return QStringLiteral("imprime_guia_transito");
    case FamiliaImpressao::Boleto: return {};
    }
    return {};
}

const MensagemImpressao& MensagemErroImpressao(FamiliaImpressao familia)
{
    static const MensagemImpressao nota {QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"), {}, false};
    static const MensagemImpressao duplicata {
        QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), {}, false};
    static const MensagemImpressao ctrc {
        QStringLiteral("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!"),
        {}, false};
    static const MensagemImpressao certificado {
        QStringLiteral("Não foi possível executar a impressão do(s) certificado(s) sanitário!"), {}, false};
    static const MensagemImpressao guia {
        QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!"), {}, false};
    static const MensagemImpressao boleto {QStringLiteral("Não foi possível executar a impressão de boletos do banco"),
                                           QStringLiteral("Erro na impressão"), true};
    switch (familia) {
    case FamiliaImpressao::NotaSaida: return nota;
    case FamiliaImpressao::Duplicata: return duplicata;
    case FamiliaImpressao::Ctrc: return ctrc;
    case FamiliaImpressao::CertificadoSanitario: return certificado;
    case FamiliaImpressao::GuiaTransito: return guia;
    case FamiliaImpressao::Boleto: return boleto;
    }
    return nota;
}

void MostraErroImpressao(FamiliaImpressao familia)
{
    const auto& m = MensagemErroImpressao(familia);
    if (m.titulo.isEmpty())
        ui::MessageDlg(m.texto, m.aviso ? ui::mtWarning : ui::mtError, {ui::mbOK});
    else
        ui::MessageBox(m.texto, m.titulo, ui::MB_OK | (m.aviso ? ui::MB_ICONWARNING : ui::MB_ICONERROR));
}

bool ImprimeRotinaConfigurada(FamiliaImpressao familia, void* formVariable)
{
    try {
        ExecutaImpressaoA(NomeRotinaConfigurada(ColunaRotinaImpressao(familia)), formVariable);
        return true;
    } catch (const ErroCarregandoDll&) {
        MostraErroImpressao(familia);
        return false;
    }
}

bool ImprimeBoletosBanco(double codigoBanco, void* datasetVariable, void* printerVariable)
{
    try {
        ExecutaImpressaoC(NomeRotinaBoleto(codigoBanco), datasetVariable, printerVariable);
        return true;
    } catch (const ErroCarregandoDll&) {
        MostraErroImpressao(FamiliaImpressao::Boleto);
        return false;
    }
}

} // namespace talvo::frame
