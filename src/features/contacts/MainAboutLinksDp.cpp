/*
 * Builds a table of all possible links from a point and keeps those with an address, so the order
 * of the table is the order of the icons.
 */
#include "features/contacts/MainAboutLinksDp.h"

#include "core/LocalesManager.h"
#include "core/Operations.h"
#include "domain/place/MPoint.h"
#include "features/contacts/AboutRows.h"

QVariantList MainAboutLinksDp::links(const MPoint &point)
{
    // The members are set by position, so each line must follow their order in `AboutLink`, with
    // the address last.
    const AboutLink candidates[] = {
        {translate("NAVIGATION_DRAWER_BLOCK_CONTACTS_SITE"), "about-site", Operations::SITE, point.site},
        {translate("NAVIGATION_DRAWER_BLOCK_CONTACTS_EMAIL"), "about-email", Operations::EMAIL, point.email},
        {translate("NAVIGATION_DRAWER_BLOCK_CONTACTS_VK"), "about-vk", Operations::SOCIALS_VK, point.vk},
        {translate("NAVIGATION_DRAWER_BLOCK_CONTACTS_INSTAGRAM"), "about-instagram", Operations::SOCIALS_INSTAGRAM,
         point.instagram},
        {translate("NAVIGATION_DRAWER_BLOCK_CONTACTS_FB"), "about-fb", Operations::SOCIALS_FB, point.fb},
        {translate("NAVIGATION_DRAWER_BLOCK_CONTACTS_OK"), "about-ok", Operations::SOCIALS_OK, point.ok},
    };
    QVariantList links;
    for (const AboutLink &link : candidates) {
        // A point with only an email and a vk address gives two links, email first; one without
        // addresses gives an empty list.
        if (!link.address.isEmpty())
            links.append(QVariant::fromValue(link));
    }
    return links;
}
