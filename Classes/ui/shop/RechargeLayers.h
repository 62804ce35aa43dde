// The two panels about charging gold. They only inform: neither starts a payment.
#pragma once

#include "Classes/ui/kit/Screen.h"

// The rewards of the first charge.
class RechargeFirstLayer : public Popup {
public:
    bool init() override;

private:
    void draw_ui();
    void recharge_btn_click();
};

class RechargeLayer : public Popup {
public:
    bool init() override;

private:
    void vip_des_btn_click();
};
