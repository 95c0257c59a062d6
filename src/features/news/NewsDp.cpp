/*
 * Puts a news page together from top to bottom. The title is always there, while an empty picture
 * source or an empty translated description leaves its row out instead of showing a blank one.
 */
#include "features/news/NewsDp.h"

#include "core/LocalesManager.h"
#include "domain/catalogue/NewsManager.h"
#include "features/menu/MenuDp.h"
#include "features/news/NewsPageRows.h"

void NewsDp::update(RowModel &list, const MNews &news)
{
    Rows rows;
    if (const MImage &image = news.standardImage; !image.source.isEmpty())
        rows.append(NewsImageRow{image.source, image.heightRatio(0)});
    rows.append(NewsTitleRow{translate(news.name)});
    if (const QString description = translate(news.description); !description.isEmpty())
        rows.append(NewsDescriptionRow{description});
    list.setRows(rows + MenuDp::products(news.elementsAsArray));
}
