#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Lavrin.h"

#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/transit_guide_second_edition/U_DadosGuiaTransito.h"
#include "platform/db/Query.h"

namespace talvo::layouts::guias2 {

using namespace talvo::layouts::certificados2;

namespace {

// The consignee is the edit's text, trimmed, even when empty.
class GuiaLavrin : public GuiaPequena {
public:
    using GuiaPequena::GuiaPequena;

protected:
    void tomaDados() override
    {
        GuiaPequena::tomaDados();
        consignatario = texto(j(), QStringLiteral("edit_consignatario")).trimmed();
    }
};

// The memo gets its own text back however the run ends.
class MemoDevolvido {
public:
    explicit MemoDevolvido(plugin::PrintForm& j) : j_(j), texto_(texto(j, QStringLiteral("Memo1"))) {}
    ~MemoDevolvido() { j_.setField(QStringLiteral("Memo1"), texto_); }
    MemoDevolvido(const MemoDevolvido&) = delete;
    MemoDevolvido& operator=(const MemoDevolvido&) = delete;

private:
    plugin::PrintForm& j_;
    QString texto_;
};

} // namespace

void ImprimeGuiaTransitoLavrin(void* janela)
{
    int colunas[4] = {7, 80, 101, 117};
    GuiaLavrin g(janela, 15, colunas);
    plugin::PrintForm& j = g.j();
    MemoDevolvido devolve(j);
    db::Query& q = itens(j);
    q.First();
    const QString obs = coluna(j, QStringLiteral("OBSERVACAO_CERTIFICADO"));
    if (!obs.trimmed().isEmpty())
        j.setField(QStringLiteral("Memo1"),
                   (texto(j, QStringLiteral("Memo1")).trimmed() + u' ' + obs).trimmed());
    // Twelve body rows (15 to 26) a page: the block starts at row 27.
    g.modeloA(12, 9, 73, 6, linhasMemo(texto(j, QStringLiteral("Memo1"))), [&] { ImprimeDadosGuiaTransitoLavrin(g.j()); });
}

} // namespace talvo::layouts::guias2
