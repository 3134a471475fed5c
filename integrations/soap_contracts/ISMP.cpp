#include "integrations/soap_contracts/ISMP.h"

#include "soap_contracts/ContractNamespaces.h"

#include <QSettings>

namespace talvo::integrations::smp {

namespace {

constexpr const char* CaminhoServico = "/ApisulLog.Integracao.SMP.svc";

struct OperacaoSMP {
    const char* nome;
    const char* parametro;   // the contract parameter; null for BuscaListaSMP
    const char* clr;         // its namespace
    const char* item;        // item element of an array parameter
    const char* clrRetorno;
};

// In the order of declaration, which is also the order of registration.
const std::vector<OperacaoSMP>& Operacoes()
{
    static const std::vector<OperacaoSMP> operacoes{
        {"InsereSMP", "smp", ClrModelo, nullptr, ClrRetorno},
        {"BuscaSMP", "buscaSMPModeloIntegracao", ClrChamada, nullptr, ClrRetorno},
        {"BuscaListaSMP", nullptr, nullptr, nullptr, ClrRetorno},
        {"CancelaSMP", "cancelaSMPModeloIntegracao", ClrChamada, nullptr, ClrRetorno},
        {"InserePontoSMP", "listPontoSMP", ClrModelo, "SMPPontoModeloIntegracao", ClrRetorno},
        {"FinalizaSMP", "finalizaSMPModeloIntegracao", ClrChamada, nullptr, ClrRetorno},
        {"BuscaTiposCarga", "buscaTiposCargaModeloIntegracao", ClrChamada, nullptr, ClrRetorno},
        {"BuscaTipoCarga", "buscaTipoCargaModeloIntegracao", ClrChamada, nullptr, ClrRetorno},
        {"BuscaSMPPlanoViagem", "buscaSMPPlanoViagem", ClrChamada, nullptr, ClrRetorno},
        {"AtualizaPreSMPCarregamento", "preSMPModeloIntegracao", ClrModelo, nullptr, ClrRetorno},
        {"ReprogramaSMP", "reprogramacaoModeloIntegracao", ClrModelo, nullptr, ClrRetorno},
        {"InserePreSMP", "preSMP", ClrPreSMP, nullptr, ClrRetornoPreSMP},
    };
    return operacoes;
}

soap::InterfaceInfo DeclaraISMP()
{
    soap::InterfaceInfo info{"ISMP", "{5B0E8C2A-7D41-4F36-A9E2-3C6D1F08B754}", {}};
    for (const OperacaoSMP& op : Operacoes()) {
        soap::InterfaceInfo::Method m{op.nome, {"token"}};
        if (op.parametro)
            m.params.push_back(op.parametro);
        if (std::string_view(op.nome) == "InserePontoSMP")
            m.params.push_back("idSMP");
        info.methods.push_back(std::move(m));
    }
    return info;
}

std::string opcaoNamespace(const char* clr, const char* item = nullptr)
{
    std::string o = "[Namespace=\"" + dataContractNamespace(clr) + "\"";
    if (item)
        o += ", ArrayItemName=\"" + std::string(item) + "\"";
    return o + "]";
}

template <class R, class... Args>
std::unique_ptr<R> chama(soap::THTTPRIO& rio, const char* operacao, I32 token, const Args&... args)
{
    soap::Invocation call(rio, ISMP_Info, operacao);
    call.arg("token", token);
    (call.arg(args.first, args.second), ...);
    return call.invokeObject<R>();
}

template <class T>
std::pair<const char*, T> p(const char* nome, const T& valor)
{
    return {nome, valor};
}

} // namespace

const soap::InterfaceInfo ISMP_Info = DeclaraISMP();

ISMP::ISMP(soap::THTTPRIO& rio, std::unique_ptr<soap::THTTPRIO> owned) : rio_(rio), owned_(std::move(owned)) {}

std::unique_ptr<RetornoInsereSMP2> ISMP::InsereSMP(I32 token, SMPModeloIntegracao2* smp)
{
    return chama<RetornoInsereSMP2>(rio_, "InsereSMP", token, p("smp", smp));
}

std::unique_ptr<RetornoBuscaSMP2> ISMP::BuscaSMP(I32 token, BuscaSMPModeloIntegracao2* busca)
{
    return chama<RetornoBuscaSMP2>(rio_, "BuscaSMP", token, p("buscaSMPModeloIntegracao", busca));
}

std::unique_ptr<RetornoBuscaListaSMP2> ISMP::BuscaListaSMP(I32 token)
{
    return chama<RetornoBuscaListaSMP2>(rio_, "BuscaListaSMP", token);
}

std::unique_ptr<RetornoCancelaSMP2> ISMP::CancelaSMP(I32 token, CancelaSMPModeloIntegracao2* cancela)
{
    return chama<RetornoCancelaSMP2>(rio_, "CancelaSMP", token, p("cancelaSMPModeloIntegracao", cancela));
}

std::unique_ptr<RetornoInserePontoSMP2> ISMP::InserePontoSMP(I32 token, const ArrayOfSMPPontoModeloIntegracao& pontos,
                                                             I64 idSMP)
{
    return chama<RetornoInserePontoSMP2>(rio_, "InserePontoSMP", token, p("listPontoSMP", pontos), p("idSMP", idSMP));
}

std::unique_ptr<RetornoFinalizaSMP2> ISMP::FinalizaSMP(I32 token, FinalizaSMPModeloIntegracao2* finaliza)
{
    return chama<RetornoFinalizaSMP2>(rio_, "FinalizaSMP", token, p("finalizaSMPModeloIntegracao", finaliza));
}

std::unique_ptr<RetornoBuscaTiposCarga2> ISMP::BuscaTiposCarga(I32 token, BuscaTiposCargaModeloIntegracao2* busca)
{
    return chama<RetornoBuscaTiposCarga2>(rio_, "BuscaTiposCarga", token, p("buscaTiposCargaModeloIntegracao", busca));
}

std::unique_ptr<RetornoBuscaTipoCarga2> ISMP::BuscaTipoCarga(I32 token, BuscaTipoCargaModeloIntegracao2* busca)
{
    return chama<RetornoBuscaTipoCarga2>(rio_, "BuscaTipoCarga", token, p("buscaTipoCargaModeloIntegracao", busca));
}

std::unique_ptr<RetornoBuscaSMPPlanoViagem2> ISMP::BuscaSMPPlanoViagem(I32 token,
                                                                       BuscaSMPPlanoViagemModeloIntegracao2* busca)
{
    return chama<RetornoBuscaSMPPlanoViagem2>(rio_, "BuscaSMPPlanoViagem", token, p("buscaSMPPlanoViagem", busca));
}

std::unique_ptr<RetornoAtualizaPreSMPCarregamento2> ISMP::AtualizaPreSMPCarregamento(
    I32 token, PreSMPCarregamentoModeloIntegracao2* preSMP)
{
    return chama<RetornoAtualizaPreSMPCarregamento2>(rio_, "AtualizaPreSMPCarregamento", token,
                                                     p("preSMPModeloIntegracao", preSMP));
}

std::unique_ptr<RetornoReprogramaSMP2> ISMP::ReprogramaSMP(I32 token, ReprogramaSMPModeloIntegracao2* reprograma)
{
    return chama<RetornoReprogramaSMP2>(rio_, "ReprogramaSMP", token, p("reprogramacaoModeloIntegracao", reprograma));
}

std::unique_ptr<RetornoInserePreSMP2> ISMP::InserePreSMP(I32 token, PreSMPModeloIntegracao2* preSMP)
{
    return chama<RetornoInserePreSMP2>(rio_, "InserePreSMP", token, p("preSMP", preSMP));
}

QString EnderecoServicoSMP()
{
    const QSettings settings;
    const QString host = settings.value(QStringLiteral("integracoes/apisul_smp_host")).toString().trimmed();
    return soap::soapEndpoint(QStringLiteral("ISMP"), host.isEmpty() ? QString()
                                                                     : QStringLiteral("https://") + host
                                                                           + QLatin1String(CaminhoServico));
}

QString EnderecoWSDLSMP()
{
    const QString servico = EnderecoServicoSMP();
    return servico.isEmpty() ? QString() : servico + QStringLiteral("?singleWsdl");
}

std::unique_ptr<ISMP> GetISMP(bool UseWSDL, const QString& Addr, soap::THTTPRIO* HTTPRIO)
{
    QString endereco = Addr;
    if (endereco.isEmpty())
        endereco = UseWSDL ? EnderecoWSDLSMP() : EnderecoServicoSMP();
    std::unique_ptr<soap::THTTPRIO> proprio;
    if (!HTTPRIO) {
        proprio = std::make_unique<soap::THTTPRIO>();
        HTTPRIO = proprio.get();
    }
    // An interface that was never registered cannot be called; a remote object made here
    // goes with the error.
    if (!soap::invRegistry().entry(ISMP_Info))
        throw soap::SoapError("Interface não registrada: ISMP");
    auto smp = std::make_unique<ISMP>(*HTTPRIO, std::move(proprio));
    if (UseWSDL) {
        smp->WSDLLocation = endereco;
        smp->Service = QStringLiteral("SMP");
        smp->Port = QStringLiteral("BasicHttpBinding_ISMP");
    } else {
        HTTPRIO->URL = endereco;
    }
    return smp;
}

void RegistraSMP()
{
    constexpr unsigned Anulavel = soap::Nil;
    constexpr unsigned OpcionalAnulavel = soap::Opt | soap::Nil;
    soap::TInvokableClassRegistry& reg = soap::invRegistry();
    reg.RegisterInterface(ISMP_Info, DefaultServiceNamespace, "utf-8");
    reg.RegisterDefaultSOAPAction(ISMP_Info, std::string(DefaultServiceNamespace) + "ISMP/%operationName%");
    reg.RegisterInvokeOptions(ISMP_Info, soap::ioDocument);
    for (const OperacaoSMP& op : Operacoes()) {
        const std::string resultado = std::string(op.nome) + "Result";
        reg.RegisterMethodInfo(ISMP_Info, op.nome, {}, "[ReturnName=\"" + resultado + "\"]", OpcionalAnulavel);
        if (op.parametro)
            reg.RegisterParamInfo(ISMP_Info, op.nome, op.parametro, {}, opcaoNamespace(op.clr, op.item), Anulavel);
        reg.RegisterParamInfo(ISMP_Info, op.nome, resultado, {}, opcaoNamespace(op.clrRetorno), Anulavel);
    }
    RegistraContratosSMP(soap::remTypeRegistry());
}

} // namespace talvo::integrations::smp
