#include "ui/theme/AppTheme.h"

#include "core/Config.h"
#include "core/Scheduler.h"
#include "ui/theme/AppStyles.h"
#include "ui/theme/StyleTable.h"
#include "ui/theme/Textures.h"

Q_LOGGING_CATEGORY(lcTheme, "zorvik.theme")

int AppTheme::ms(int milliseconds)
{
    return static_cast<int>(Scheduler::scaled(Scheduler::Duration(milliseconds)).count());
}

TextFormat AppTheme::getFontTextFormat(const QString &styleName)
{
    return styleRow(AppStyles::shared().tf, styleName, "text style");
}

QColor AppTheme::getFontColor(const QString &styleName)
{
    return getFontTextFormat(styleName).color();
}

QColor AppTheme::quadColor(const QString &styleName)
{
    if (styleName.isEmpty())
        return Qt::transparent;
    auto [color, alpha] = styleRow(AppStyles::shared().quads, styleName, "plain skin");
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QString AppTheme::getDeliveryTexture(int id)
{
    if (id == Config::delivery_type_courier)
        return QStringLiteral("delivery-courier");
    return id == Config::delivery_type_self ? QStringLiteral("delivery-self") : QStringLiteral("delivery-restaurant");
}

QStringList AppTheme::cartAnimations()
{
    static const QStringList frames = Textures::namesStartingWith(QStringLiteral("animation-cart-"));
    return frames;
}
