#include "edoc/U_eDocRegras.h"

#include "edoc/U_ControleTipoDocumento.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace talvo::edoc {

void marcarGrade(GradeSelecao& grade, int valor, bool limitar50)
{
    if (limitar50) {
        for (int i = 0; i < grade.linhas(); ++i)
            grade.definirSel(i, 0);
        for (int i = 0; i < grade.linhas() && i < 50; ++i)
            grade.definirSel(i, 1);
        return;
    }
    for (int i = 0; i < grade.linhas(); ++i)
        grade.definirSel(i, valor);
}

void inverterGrade(GradeSelecao& grade)
{
    for (int i = 0; i < grade.linhas(); ++i)
        grade.definirSel(i, grade.sel(i) == 1 ? 0 : 1);
}

QString verificaSelecaoObservacoes(const QStringList& situacoes)
{
    if (situacoes.isEmpty())
        return QStringLiteral("Selecione uma nota para prosseguir!");
    const bool todasD = std::all_of(situacoes.begin(), situacoes.end(), [](const QString& s) { return s == QLatin1String("D"); });
    if (todasD || situacoes.contains(QStringLiteral("C")))
        return {};
    return QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!");
}

QStringList motivosContingencia(const QString& parametro)
{
    QStringList r;
    for (const QString& parte : parametro.split(u';'))
        if (!parte.trimmed().isEmpty())
            r << parte.trimmed();
    return r;
}

TFormaEmissao formaEmissaoDe(int item, const QString& texto)
{
    if (item == 1)
        return {5, QStringLiteral("FS-DA"), {}};
    if (texto == QLatin1String("SVC-AN"))
        return {6, texto, {}};
    if (texto == QLatin1String("SVC-RS"))
        return {7, texto, {}};
    if (texto == QLatin1String("EPEC"))
        return {4, texto, {}};
    return {1, QStringLiteral("Normal"), {}};
}

void CarregarParametrosEdoc(double codigoEmpresa)
{
    TParametrosEdoc& p = ParametrosEdoc();
    p = TParametrosEdoc{};
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT P.MENSAGEIRO, E.CGC CNPJ, E.UF, P.CAMINHO_CERTIFICADO CaminhoCertificado,"),
                      QStringLiteral("       P.SENHA_CERTIFICADO SenhaCertificado, P.ARQUIVO_LOGO"),
                      QStringLiteral("  FROM TALVO_NFE.PARAMETROS P, TALVO_FIS.EMPRESA E, TALVO_MAT.ESTADO UF"),
                      QStringLiteral(" WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
                      QStringLiteral("   AND E.UF = UF.UF(+)"),
                      QStringLiteral("   AND P.CODIGO_EMPRESA = :P_CODIGO_EMPRESA")});
    q.ParamByName(QStringLiteral("P_CODIGO_EMPRESA"))->SetAsFloat(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return;
    p.MENSAGEIRO = q.Fields()[0]->AsString();
    p.CNPJ = q.Fields()[1]->AsString();
    p.UF = q.Fields()[2]->AsString();
    p.CaminhoCertificado = q.Fields()[3]->AsString();
    p.SenhaCertificado = q.Fields()[4]->AsString();
    p.arquivo_logo = q.Fields()[5]->AsString();
}

QString RetornaMensageiro(qint32 codigoEmpresa)
{
    CarregarParametrosEdoc(codigoEmpresa);
    return ParametrosEdoc().MENSAGEIRO;
}

} // namespace talvo::edoc
