package com.norvane.framework.nativeplugin;

/** Holds the device services that the listeners use; the app installs them at start-up. */
public final class Devices {
    private static volatile DeviceServices installed;

    private Devices() {}

    public static void install(DeviceServices services) {
        installed = services;
    }

    static DeviceServices current() {
        final DeviceServices services = installed;
        if (services == null) throw new IllegalStateException("no device services installed");
        return services;
    }
}
