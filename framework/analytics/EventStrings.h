/*
 * Holds the texts that reports and providers share, grouped by prefix: event names, parameter
 * keys, then session and match values. Providers use them as keys when they build or pick
 * parameters, and as texts to compare with, such as the reason a match ended. The texts leave the
 * program inside events, so changing one gives the receiving service a different name or key,
 * while renaming a constant changes nothing outside the code. Comparing a constant with a
 * std::string compares text; comparing two constants with == compares addresses.
 */
#pragma once
// The analytics vocabulary: event names, parameter keys and reason texts.

namespace Norvane::Framework::Analytics {

/// String constants of the analytics reports.
struct EventStrings {
    static constexpr const char* EVENT_MATCH_START = "match_start";
    static constexpr const char* EVENT_MATCH_COMPLETE = "match_complete";
    // GameAnalytics receives match starts and completions as progression events without their
    // names. For other reports the name begins the design event id: "ad_click" with key "screen"
    // and placement "shop" becomes "ad_click_screen_shop".
    static constexpr const char* EVENT_MATCH_COMPLETE_CURRENCY = "match_complete_currency";
    static constexpr const char* EVENT_AD_START = "ad_start";
    static constexpr const char* EVENT_AD_COMPLETE = "ad_complete";
    static constexpr const char* EVENT_AD_REWARDED = "ad_rewarded";
    static constexpr const char* EVENT_AD_CLICK = "ad_click";
    static constexpr const char* EVENT_HIGH_SCORE = "high_score";
    static constexpr const char* EVENT_GOLDEN_NUGGET = "golden_nugget";
    static constexpr const char* EVENT_INSTALL = "install";
    static constexpr const char* EVENT_IMPRESSION = "impression";
    static constexpr const char* EVENT_CLICK = "click";
    static constexpr const char* EVENT_SPEND = "spend";
    static constexpr const char* EVENT_PURCHASE = "purchase";
    static constexpr const char* EVENT_SESSION_ID = "session_id";
    // Alone among the event names, this text begins with an underscore.
    static constexpr const char* EVENT_ADS = "_ads";

    static constexpr const char* ATTR_FLOOR_REVENUE = "floor_revenue";
    static constexpr const char* ATTR_CURRENCY = "currency";
    static constexpr const char* ATTR_ADS_SESSION = "ads_session";
    static constexpr const char* ATTR_ADS_LIFETIME = "ads_lifetime";
    static constexpr const char* ATTR_PLACEMENT_ID = "placement_id";
    // GameAnalyticsProvider sends the placement id of ad start, complete, rewarded and click
    // reports under this key, not under ATTR_PLACEMENT_ID.
    static constexpr const char* ATTR_SCREEN = "screen";
    static constexpr const char* ATTR_CURRENCY_TYPE = "currency_type";
    // The one value of a match_complete_currency report that GameAnalyticsProvider forwards.
    static constexpr const char* ATTR_CURRENCY_COLLECTED = "currency_collected";
    static constexpr const char* ATTR_CURRENCY_TOTAL = "currency_total";
    static constexpr const char* ATTR_GAME_VERSION = "game_version";
    static constexpr const char* ATTR_SCORE = "score";
    static constexpr const char* ATTR_ROUNDS = "rounds";
    static constexpr const char* ATTR_LEVEL = "level";
    static constexpr const char* ATTR_REASON = "reason";
    static constexpr const char* ATTR_SESSION_TIME = "session_time";
    static constexpr const char* ATTR_SESSION_NUMBER = "session_number";
    static constexpr const char* ATTR_INSTALL_TIME = "install_time";
    // Key under which GameAnalyticsProvider forwards the ad unit name of an impression report.
    static constexpr const char* ATTR_AD_ADUNIT_NAME = "adunit_name";
    static constexpr const char* ATTR_AD_NETWORK_PLACEMENT_ID = "network_placement_id";
    static constexpr const char* ATTR_AD_PRECISION = "precision";
    // FacebookAnalyticsProvider adds this key itself before copying a report's parameters. A
    // report sent there must not carry it with a value, because ParameterMap::Add throws on a
    // repeated key.
    static constexpr const char* ATTR_CUSTOM_USER_ID = "custom_user_id";
    static constexpr const char* ATTR_CUSTOM_USER_ID_TYPE = "custom_user_id_type";
    static constexpr const char* ATTR_STARS = "stars";
    static constexpr const char* ATTR_CURRENCY_BALANCE_LEFT = "currency_balance_left";
    static constexpr const char* ATTR_COUNT = "count";
    static constexpr const char* ATTR_HIT_RATIO = "hit_ratio";
    static constexpr const char* ATTR_MATCHES_PLAYED = "matches_played";
    static constexpr const char* ATTR_NUGGET = "nugget";
    static constexpr const char* ATTR_ORIGIN = "origin";
    static constexpr const char* ATTR_USER_TOTAL_TIME = "user_total_time";
    static constexpr const char* ATTR_ITEM = "item";
    static constexpr const char* ATTR_PRICE = "price";
    static constexpr const char* ATTR_AD_TIME = "ad_time";
    static constexpr const char* ATTR_REVIVES = "revives";
    static constexpr const char* ATTR_COLLISIONS = "collisions";
    static constexpr const char* ATTR_PLAYER_SKIN = "player_skin";
    static constexpr const char* ATTR_PLAYER_RANK = "player_rank";
    static constexpr const char* ATTR_HEALTH = "health";
    static constexpr const char* ATTR_AV_SCORE = "av_score";
    static constexpr const char* ATTR_SCORE_SOURCE = "score_source";
    // Same text as EVENT_HIGH_SCORE, as the next key is to EVENT_GOLDEN_NUGGET. A high_score
    // report whose single parameter is this key gets the design event id "high_score_high_score".
    static constexpr const char* ATTR_HIGH_SCORE = "high_score";
    static constexpr const char* ATTR_GOLDEN_NUGGET = "golden_nugget";
    static constexpr const char* ATTR_BUSINESS_CURRENCY = "business_currency";
    static constexpr const char* ATTR_BUSINESS_AMOUNT = "business_amount";
    static constexpr const char* ATTR_BUSINESS_ITEM_TYPE = "business_item_type";
    static constexpr const char* ATTR_BUSINESS_ITEM_ID = "business_item_id";
    // The text leaves out "transaction", so it can't be derived from the constant's name.
    static constexpr const char* ATTR_BUSINESS_TRANSACTION_CONTEXT = "business_context";
    static constexpr const char* ATTR_PROGRESSION_STATUS = "progression_status";
    static constexpr const char* ATTR_PROGRESSION_PROGRESSION_ID1 = "progression_id1";
    static constexpr const char* ATTR_PROGRESSION_PROGRESSION_ID2 = "progression_id2";
    // Sent as "progression_int", which also differs from the constant's name.
    static constexpr const char* ATTR_PROGRESSION_PROGRESSION_NUMERIC_VALUE = "progression_int";
    static constexpr const char* ATTR_RESOURCE_CURRENCY = "resource_currency";
    static constexpr const char* ATTR_RESOURCE_AMOUNT = "resource_amount";
    static constexpr const char* ATTR_RESOURCE_ITEM_ID = "resource_item_id";
    static constexpr const char* ATTR_RESOURCE_CONTEXT = "resource_context";
    static constexpr const char* ATTR_RESOURCE_ITEM_TYPE = "resource_item_type";
    static constexpr const char* ATTR_RESOURCE_BALANCE = "resource_balance";

    static constexpr const char* SESSION_ORIGIN_NEW_SESSION = "new_session";
    static constexpr const char* SESSION_ORIGIN_FROM_BACKGROUND = "from_background";
    static constexpr const char* SESSION_REASON_PAUSE = "pause";
    // Same text as MATCH_END_QUIT; only the event and key around the value tell a session's end
    // from a match's.
    static constexpr const char* SESSION_REASON_QUIT = "quit";
    static constexpr const char* SESSION_SCREEN_TUTORIAL = "tutorial";
    static constexpr const char* SESSION_SCREEN_GAME = "game";
    static constexpr const char* SESSION_SCREEN_AD = "ad";
    // The same text as ATTR_SCORE, but used here as a value and there as a key.
    static constexpr const char* SESSION_SCREEN_SCORE = "score";

    static constexpr const char* MATCH_REASON_START = "start";
    static constexpr const char* MATCH_REASON_RESTART = "restart";
    static constexpr const char* MATCH_REASON_REVIVE = "revive";
    // The end reason selects the GameAnalytics progression status: "lose" gives Fail, "quit" gives
    // Undefined, and any other text, "win" included, gives Complete. A new reason therefore counts
    // as Complete until GameAnalyticsProvider::Send gets a case for it.
    static constexpr const char* MATCH_END_WIN = "win";
    static constexpr const char* MATCH_END_LOSE = "lose";
    static constexpr const char* MATCH_END_QUIT = "quit";
    static constexpr const char* MATCH_ORIGIN_END_CARD = "end_card";
    // Same text as SESSION_SCREEN_GAME.
    static constexpr const char* MATCH_ORIGIN_GAME = "game";
    static constexpr const char* MATCH_ORIGIN_MENU = "menu";
};

}  // namespace Norvane::Framework::Analytics
