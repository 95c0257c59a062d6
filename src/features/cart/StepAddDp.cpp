/*
 * Makes a row for each present of the current step, in the step's order, and selects the one that
 * the cart holds as its step gift.
 */
#include "features/cart/StepAddDp.h"

#include "core/LocalesManager.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/ImagesManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "domain/catalogue/StepsManager.h"
#include "features/cart/CartRows.h"

Rows StepAddDp::rows()
{
    const MCart chosen = CartManager::shared().getStep();
    const MStep step = StepsManager::shared().current();
    Rows rows;
    for (const int id : step.presents) {
        const MProduct present = ProductsManager::shared().getPresent(id);
        // An id whose lookup gives no present is skipped, so there can be fewer rows than ids.
        if (present.id == 0)
            continue;
        rows.append(StepAddRow{
            .name = translate(present.name),
            .picture = ImagesManager::shared().getItem(present.preview).source,
            .isSelected = chosen.id == id,
            .presentId = id,
        });
    }
    return rows;
}
