#include "finance/receivables/slips/U_Rel_DivergenciaHomologacao.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"

namespace talvo::finance {

QStringList TextoDivergenciaHomologacaoBoleto()
{
    return {
        QStringLiteral("select d.sequencial_conta_corrente"),
        QStringLiteral("     , ec.id_especie_cobranca || ' - ' || ec.descricao especie_cobranca_descricao"),
        QStringLiteral("     , d.sequencial_titulo_receber"),
        QStringLiteral("     , '(' || lpad(e.codigo_empresa, 2, '0') || ')' || e.razao_social razao_social"),
        QStringLiteral("     , t.codigo_banco || ' - ' || b.nome banco_descricao"),
        QStringLiteral("     , a.codigo_agencia || ' - ' || a.nome agencia_descricao"),
        QStringLiteral("     , cc.numero_conta || '-' || cc.digito || ' - ' || cc.nome conta_descricao"),
        QStringLiteral("     , d.campo_alterado"),
        QStringLiteral("     , d.valor_antigo"),
        QStringLiteral("     , d.valor_novo"),
        QStringLiteral("  from talvo_fin.divergencia_homologacao_boleto d"),
        QStringLiteral(" inner join talvo_fin.conta_corrente cc on cc.sequencial_conta_corrente = d.sequencial_conta_corrente"),
        QStringLiteral(" inner join talvo_fin.titulo_receber t on t.sequencial_titulo_receber = d.sequencial_titulo_receber"),
        QStringLiteral(" inner join talvo_fis.empresa e on e.codigo_empresa = t.codigo_empresa"),
        QStringLiteral(" inner join talvo_fin.especie_cobranca ec on ec.id_especie_cobranca = d.id_especie_cobranca"),
        QStringLiteral(" inner join talvo_fin.agencia a on a.sequencial_agencia = cc.sequencial_agencia"),
        QStringLiteral(" inner join talvo_fin.banco b on b.codigo_banco = a.codigo_banco"),
        QStringLiteral(" order by d.campo_alterado"),
    };
}

RelatorioDivergenciaHomologacao::RelatorioDivergenciaHomologacao(db::DataSet* divergencias) : dados_(divergencias)
{
    name = QStringLiteral("ppR_DivergenciaHomologacao");
    page.setPaper(QStringLiteral("Letter"));
    page.setMargins(6.35, 6.35, 6.35, 6.35);
    body.dataSource = &dados_;
    QFont negrito = report::TextComponent::defaultFont();
    negrito.setBold(true);

    report::Band& topo = body.addBand(report::BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 16);
    ppImage1 = &topo.add<report::ImageComponent>(QStringLiteral("ppImage1"), QRectF(0, 0, 30, 15));
    ppTitulo = &topo.add<report::Label>(QStringLiteral("ppTitulo"), QRectF(35, 4, 160, 8));
    ppTitulo->font = negrito;
    ppTitulo->font.setPointSizeF(14);
    struct Linha {
        const char* rotulo;
        const char* campo;
    };
    const Linha linhas[] = {{"Empresa:", "RAZAO_SOCIAL"},
                            {"Banco:", "BANCO_DESCRICAO"},
                            {"Agência:", "AGENCIA_DESCRICAO"},
                            {"Conta Corrente:", "CONTA_DESCRICAO"},
                            {"Espécie Cobrança:", "ESPECIE_COBRANCA_DESCRICAO"}};
    // The account lines read the divergence rows (one check: one account), so they sit
    // in a group header, repeated on every page.
    report::Group& grupo = body.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
    grupo.reprintHeader = true;
    report::Band& cabecalho = grupo.header();
    cabecalho.height = 32;
    double y = 1;
    for (const Linha& l : linhas) {
        auto& r = cabecalho.add<report::Label>(QString(), QRectF(0, y, 32, 4));
        r.text = QString::fromUtf8(l.rotulo);
        r.font = negrito;
        auto& t = cabecalho.add<report::DBText>(QString::fromLatin1(l.campo), QRectF(33, y, 162, 4));
        t.field = QString::fromLatin1(l.campo);
        y += 5;
    }
    const std::pair<const char*, double> colunas[] = {{"Campo Alterado", 0}, {"Valor Antigo", 65}, {"Valor Novo", 130}};
    for (const auto& [rotulo, x] : colunas) {
        auto& c = cabecalho.add<report::Label>(QString(), QRectF(x, 27, 65, 4));
        c.text = QString::fromUtf8(rotulo);
        c.font = negrito;
    }

    report::Band& detalhe = body.addBand(report::BandKind::Detail, QStringLiteral("ppDetailBand1"), 5);
    const std::pair<const char*, double> campos[] = {{"CAMPO_ALTERADO", 0}, {"VALOR_ANTIGO", 65}, {"VALOR_NOVO", 130}};
    for (const auto& [campo, x] : campos) {
        auto& m = detalhe.add<report::Memo>(QString::fromLatin1(campo), QRectF(x, 0.5, 64, 4));
        m.field = QString::fromLatin1(campo);
    }

    report::Band& rodape = body.addBand(report::BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 8);
    auto& sistema = rodape.add<report::Label>(QStringLiteral("ppSistema"), QRectF(0, 2, 45, 4));
    sistema.text = QStringLiteral("MERVANE Software");
    auto& usuario = rodape.add<report::Label>(QString(), QRectF(47, 2, 15, 4));
    usuario.text = QStringLiteral("Usuário:");
    ppUsuario = &rodape.add<report::Label>(QStringLiteral("ppUsuario"), QRectF(62, 2, 40, 4));
    auto& emissao = rodape.add<report::SystemData>(QStringLiteral("ppEmissao"), QRectF(104, 2, 50, 4));
    emissao.system = report::SystemKind::DateTime;
    emissao.text = QStringLiteral("Emissão: ");
    emissao.displayFormat = QStringLiteral("dd/mm/yyyy h:nn");
    auto& pagina = rodape.add<report::SystemData>(QStringLiteral("ppPagina"), QRectF(156, 2, 39, 4));
    pagina.system = report::SystemKind::PageOfCount;
}

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(QWidget* parent) : TFilter(parent)
{
    Q_DivergenciaHomologacaoBoleto = new db::Query(this);
    Q_DivergenciaHomologacaoBoleto->setObjectName(QStringLiteral("Q_DivergenciaHomologacaoBoleto"));
    Q_DivergenciaHomologacaoBoleto->SetDatabase(&frame::Data_Base());
    Q_DivergenciaHomologacaoBoleto->SQL().setLines(TextoDivergenciaHomologacaoBoleto());
    ppR_DivergenciaHomologacao = std::make_unique<RelatorioDivergenciaHomologacao>(Q_DivergenciaHomologacaoBoleto);
    ppR_DivergenciaHomologacao->beforePrint = [this](report::Report&) {
        ppR_DivergenciaHomologacaoBeforePrint([] {
            const std::unique_ptr<QImage> logo = frame::LogotipoEmpresa();
            return logo ? *logo : QImage();
        });
    };
}

TF_Rel_DivergenciaHomologacao::~TF_Rel_DivergenciaHomologacao() = default;

std::function<void(report::Report&)>& TF_Rel_DivergenciaHomologacao::Visualiza()
{
    static std::function<void(report::Report&)> v = [](report::Report& r) { r.print(); };
    return v;
}

void TF_Rel_DivergenciaHomologacao::ppR_DivergenciaHomologacaoBeforePrint(const std::function<QImage()>& logotipo)
{
    report::ImageComponent* logo = ppR_DivergenciaHomologacao->ppImage1;
    if (logo->tag == 0) {
        try {
            logo->picture = logotipo();
        } catch (...) {
        }
        logo->tag = 1;
    }
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao()
{
    struct Fecha {
        db::Query* q;
        ~Fecha() { q->Close(); }
    } fecha{Q_DivergenciaHomologacaoBoleto};
    Q_DivergenciaHomologacaoBoleto->Close();
    Q_DivergenciaHomologacaoBoleto->Open();
    ppR_DivergenciaHomologacao->ppUsuario->text = frame::UsuarioBanco();
    ppR_DivergenciaHomologacao->ppTitulo->text = QStringLiteral("Divergências Homologação Boleto");
    Visualiza()(*ppR_DivergenciaHomologacao);
}

} // namespace talvo::finance
